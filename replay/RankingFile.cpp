// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "replay/RankingFile.h"

#include "files/FileBytes.h"
#include "ranking/ScoreFile.h"

namespace briquo::replay {

namespace {
// The most a load can ever take in: eleven scores, then eleven names of up to 65535 bytes, each
// after its 16-bit length. A load never reads past the eleventh name, so later bytes change nothing.
constexpr std::size_t kScoreFileMaxBytes = kRankSlots * 2 + kRankSlots * (2 + 0xFFFF);
}  // namespace

RankingLoad loadRankingFile(const std::string& path) {
    FileBytes file = readFileBytes(path, kScoreFileMaxBytes, Overflow::ignore);
    RankingLoad load;
    if (file.error) {
        load.error = std::move(file.error);
        return load;
    }
    load.table = rankingFromBytes(file.bytes);
    return load;
}

}  // namespace briquo::replay
