// A long check writes its progress thousands of times without returning to the event loop;
// the label must follow every caption and still paint only a bounded number of times.
#include "QtProgressLabel.h"
#include "TickClock.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// Records the caption on screen at each paint of the label.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QLabel &label) : m_label(label) { label.installEventFilter(this); }
    QStringList painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.append(m_label.text());
        return false;
    }

private:
    QLabel &m_label;
};

class QtProgressLabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shown.setMinimumWidth(200);
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        QCoreApplication::processEvents();
        paints.painted.clear();
    }

    // Each mark as the checkers write it: one more dot, then Refresh.
    static void marks(ProgressLabel &label, int count)
    {
        for (int i = 0; i < count; ++i) {
            label.setCaption(label.Caption() + QLatin1Char('.'));
            label.Refresh();
        }
    }

    quint32 now = 1000;
    TickClock::TickSourceScope clock{[this] { return now; }};
    QLabel shown;
    PaintRecorder paints{shown};
};
}

TEST_F(QtProgressLabelTest, ALongCheckIsPaintedAtMostOnceAnIntervalAndEndsOnItsLastCaption)
{
    const int markCount = 4000;
    const quint32 msPerMark = 2;
    QString expected = QStringLiteral("Calculating Interactions ");
    {
        QtProgressLabel label(&shown);
        label.setCaption(expected);
        label.Refresh();
        for (int i = 0; i < markCount; ++i) {
            now += msPerMark;
            label.setCaption(label.Caption() + QLatin1Char('.'));
            label.Refresh();
            expected += QLatin1Char('.');
            ASSERT_EQ(label.Caption(), expected); // every mark changes the caption at once
        }
    }
    const int bound = int(markCount * msPerMark / QtProgressLabel::RepaintIntervalMs) + 2;
    EXPECT_GE(paints.painted.size(), bound - 3);
    EXPECT_LE(paints.painted.size(), bound);
    ASSERT_FALSE(paints.painted.isEmpty());
    EXPECT_EQ(paints.painted.last(), expected); // the last mark reaches the screen
    EXPECT_EQ(shown.text(), expected);
}

TEST_F(QtProgressLabelTest, AStoppedClockPaintsTheFirstMarkThenWaitsForTheEnd)
{
    QtProgressLabel label(&shown);
    label.setCaption(QStringLiteral("Calculating "));
    label.Refresh();
    marks(label, 500);
    EXPECT_EQ(paints.painted, QStringList{QStringLiteral("Calculating ")});
    label.flush();
    EXPECT_EQ(paints.painted.size(), 2);
    EXPECT_EQ(paints.painted.last(), QStringLiteral("Calculating ") + QString(500, QLatin1Char('.')));
    label.flush(); // nothing new to paint
    EXPECT_EQ(paints.painted.size(), 2);

    // An emptied caption is painted at once, however soon after the last paint.
    label.setCaption(QString());
    EXPECT_EQ(paints.painted.size(), 3);
    EXPECT_EQ(paints.painted.last(), QString());
}

TEST_F(QtProgressLabelTest, ALabelThatIsGoneIsNoLongerWritten)
{
    auto *gone = new QLabel;
    QtProgressLabel label(gone);
    label.setCaption(QStringLiteral("Calculating "));
    delete gone;
    marks(label, 3);
    EXPECT_EQ(label.Caption(), QString());
}
