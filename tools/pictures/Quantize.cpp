// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <algorithm>
#include <map>
#include <vector>

#include "tools/pictures/Pictures.h"

namespace briquo::pictures {

namespace {

// Reduces a picture to an indexed one of at most 256 colours. The distinct colours are counted
// into one bucket, which is split again and again; each bucket's mean becomes a table entry, and
// the pixels are then matched to that finished table. A picture with no more than 256 colours ends
// with one colour per bucket and keeps them exactly.
struct Bucket {
    std::vector<std::pair<QRgb, int>> colours;  // colour and how many pixels have it

    int range(int shift) const {
        int lo = 255;
        int hi = 0;
        for (const auto& [rgb, count] : colours) {
            const int v = (rgb >> shift) & 0xff;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return hi - lo;
    }
    // The channel (as its bit shift) along which the colours spread the most.
    int widestShift() const {
        // Ties keep the earlier channel: red, then green, then blue.
        int best = 16;
        for (int shift : {8, 0}) {
            if (range(shift) > range(best)) {
                best = shift;
            }
        }
        return best;
    }
    QRgb mean() const {
        long long r = 0, g = 0, b = 0, n = 0;
        for (const auto& [rgb, count] : colours) {
            r += static_cast<long long>(qRed(rgb)) * count;
            g += static_cast<long long>(qGreen(rgb)) * count;
            b += static_cast<long long>(qBlue(rgb)) * count;
            n += count;
        }
        // Adding n / 2 rounds to nearest: channel values 10 and 13, one pixel each, give (23 + 1)
        // / 2 = 12.
        return qRgb(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
                    static_cast<int>((b + n / 2) / n));
    }
};

// Squared distance with green weighted most and blue least; it only ranks candidates, so no root
// is taken. The largest value, 9 * 255 * 255, fits an int.
int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

QImage toIndexed256(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> histogram;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++histogram[image.pixel(x, y) | 0xff000000u];
        }
    }

    // Median cut: split the bucket with the widest spread at its pixel median until there are 256.
    std::vector<Bucket> buckets(1);
    buckets[0].colours.assign(histogram.begin(), histogram.end());
    while (buckets.size() < 256) {
        auto widest = std::max_element(buckets.begin(), buckets.end(), [](const Bucket& a, const Bucket& b) {
            // One-colour buckets rank at -1, below any that can still be split, since two distinct
            // colours differ by at least 1 in some channel.
            const int ra = a.colours.size() > 1 ? a.range(a.widestShift()) : -1;
            const int rb = b.colours.size() > 1 ? b.range(b.widestShift()) : -1;
            return ra < rb;
        });
        if (widest->colours.size() < 2) {
            break;  // every bucket holds one colour: the picture has no more than that
        }
        const int shift = widest->widestShift();
        auto& colours = widest->colours;
        std::sort(colours.begin(), colours.end(), [shift](const auto& a, const auto& b) {
            return ((a.first >> shift) & 0xff) < ((b.first >> shift) & 0xff);
        });
        long long total = 0;
        for (const auto& c : colours) {
            total += c.second;
        }
        long long seen = 0;
        std::size_t cut = 1;
        // The bounds leave at least one colour on each side. Counts 1, 1, 6 never reach half of 8
        // before the last colour, so cut ends at 2 and the 6 stands alone above.
        for (; cut < colours.size() - 1; ++cut) {
            seen += colours[cut - 1].second;
            if (2 * seen >= total) {
                break;
            }
        }
        Bucket upper;
        upper.colours.assign(colours.begin() + static_cast<long>(cut), colours.end());
        colours.resize(cut);
        // This comes last because push_back may reallocate, leaving widest and colours dangling.
        buckets.push_back(std::move(upper));
    }

    QList<QRgb> table;
    for (const Bucket& bucket : buckets) {
        table.push_back(bucket.mean());
    }
    QImage indexed(image.size(), QImage::Format_Indexed8);
    // The table must be set before the pixels, as setPixel rejects an index outside it.
    indexed.setColorTable(table);
    // Remembers each colour's table index, so the search runs once per distinct colour. It covers
    // the whole table, so a colour may land on another bucket's mean when that is closer.
    std::map<QRgb, int> nearest;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y) | 0xff000000u;
            auto found = nearest.find(rgb);
            if (found == nearest.end()) {
                int best = 0;
                for (int i = 1; i < table.size(); ++i) {
                    if (distance(rgb, table[i]) < distance(rgb, table[best])) {
                        best = i;
                    }
                }
                found = nearest.emplace(rgb, best).first;
            }
            indexed.setPixel(x, y, static_cast<uint>(found->second));
        }
    }
    return indexed;
}

}  // namespace briquo::pictures
