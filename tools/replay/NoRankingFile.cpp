// Built while the ranking library has no score-file reader: --ranking is refused with a message.
#include "tools/replay/RankingFile.h"

namespace briquo::replay {

RankingLoad loadRankingFile(const std::string&) {
    RankingLoad load;
    load.error = "this build cannot read score files yet";
    return load;
}

}  // namespace briquo::replay
