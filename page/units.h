#pragma once
// Design units of the pages: positions and sizes in twips, colours as 0xBBGGRR.
#include <QColor>
#include <cstdint>

namespace page {

constexpr int kTwipsPerPixel = 15;

// Twips to pixels at 96 dpi, rounded to the nearest pixel.
constexpr int px(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// A colour written 0xBBGGRR.
inline QColor bgr(std::uint32_t v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline std::uint32_t toBgr(const QColor& c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

// Colours of the exercise checks.
constexpr std::uint32_t kRight = 0x0000C000;
constexpr std::uint32_t kWrong = 0x000000FF;

} // namespace page
