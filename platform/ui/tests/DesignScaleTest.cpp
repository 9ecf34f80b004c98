#include "DesignScale.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QtMath>

#include <limits>

#include <gtest/gtest.h>

namespace {

// Sets the application font for one test and puts back the one before.
class ApplicationFont {
public:
    explicit ApplicationFont(int pointSize) : m_before(QApplication::font())
    {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), pointSize));
    }
    ~ApplicationFont() { QApplication::setFont(m_before); }

private:
    QFont m_before;
};

TEST(DesignScale, AtTheDesignSizeTwipsAreFifteenToAPixel)
{
    const ApplicationFont font(8);
    EXPECT_DOUBLE_EQ(DesignScale::factor(), 1.0);
    // 7360 twips are 490.67 pixels, 4960 are 330.67, 1660 are 110.67.
    const std::pair<qint64, int> cases[] = {{0, 0},      {7, 0},      {8, 1},      {15, 1},     {7500, 500},
                                            {7360, 491}, {5000, 333}, {4960, 331}, {1660, 111}, {2415, 161},
                                            {400, 27},   {2900, 193}, {-8, -1}};
    for (const auto &[twips, pixels] : cases)
        EXPECT_EQ(DesignScale::fromTwips(twips), pixels) << twips;
    EXPECT_EQ(DesignScale::pixels(QRect(8, 256, 608, 120)), QRect(8, 256, 608, 120));
    EXPECT_EQ(DesignScale::fromTwips(std::numeric_limits<qint64>::max() / 2), std::numeric_limits<int>::max());
    // A smaller font keeps the design geometry.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 6));
    EXPECT_DOUBLE_EQ(DesignScale::factor(), 1.0);
}

TEST(DesignScale, ALargerFontScalesEveryPlaceByAsMuchAsItsTextGrows)
{
    const QString caption = QStringLiteral("Starting On:");
    double before = 1.0;
    for (int pointSize = 9; pointSize <= 12; ++pointSize) {
        SCOPED_TRACE(pointSize);
        const ApplicationFont font(pointSize);
        const double factor = DesignScale::factor();
        EXPECT_GT(factor, before);
        before = factor;
        // A caption that fits its box at 8 points fits the scaled box.
        const QFont design(QStringLiteral("DejaVu Sans"), 8);
        const int designWidth = qCeil(QFontMetricsF(design).horizontalAdvance(caption));
        EXPECT_LE(QFontMetricsF(QApplication::font()).horizontalAdvance(caption), DesignScale::pixels(designWidth) + 1);
        EXPECT_GE(DesignScale::pixels(QRect(0, 0, 18, 18)).height(), QFontMetricsF(QApplication::font()).height());
        // Edges are scaled: boxes that touched still touch.
        const QRect left = DesignScale::pixels(QRect(16, 271, 34, 18));
        const QRect right = DesignScale::pixels(QRect(50, 271, 44, 26));
        EXPECT_EQ(left.right() + 1, right.left());
        // Twips and design pixels are one scale.
        EXPECT_EQ(DesignScale::fromTwips(7500), DesignScale::pixels(500));
        EXPECT_GE(DesignScale::fromTwips(DesignScale::toTwips(161)), 161);
    }
}

}
