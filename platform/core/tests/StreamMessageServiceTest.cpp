/*
 * Tests the message service that writes boxes to a stream: each box appears as "title: text" and
 * is answered with its default button. The default button comes from the style number as
 * MessageStyle decodes it. Also checks that MessageService::current falls back to a
 * StreamMessageService, and that nested scopes restore the service they replaced.
 */
#include "MessageService.h"
#include "MessageStyle.h"
#include "StreamMessageService.h"

#include <QByteArray>

#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(std::FILE *file)
{
    // It rewinds first because the service's writes leave the file position at the end.
    std::rewind(file);
    QByteArray text;
    char buffer[256];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, qsizetype(read));
    return text;
}

TEST(StreamMessageService, WritesTitleAndTextAndAnswersWithTheDefaultButton)
{
    // The temporary file is closed by fclose when the pointer goes out of scope.
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(file);
    StreamMessageService service(file.get());
    const struct {
        int style;
        int answer;
    } cases[] = {
        {MsgStyle::OKOnly, MsgResult::OK},
        {MsgStyle::YesNo + MsgStyle::Question, MsgResult::Yes},
        {MsgStyle::YesNo + MsgStyle::Question + MsgStyle::DefaultButton2, MsgResult::No},
        {MsgStyle::YesNoCancel + MsgStyle::DefaultButton3, MsgResult::Cancel},
        {MsgStyle::AbortRetryIgnore + MsgStyle::DefaultButton2, MsgResult::Retry},
        {MsgStyle::OKOnly + MsgStyle::DefaultButton2, MsgResult::OK}, // no second button
    };
    // Each box answers straight away with its default, without waiting for input.
    for (const auto &c : cases)
        EXPECT_EQ(service.show(QStringLiteral("Go on?"), c.style, QStringLiteral("DXO"), nullptr), c.answer) << c.style;
    EXPECT_EQ(service.show(QStringLiteral("Database Error: 1\r\nno table"), 0, QStringLiteral("KOR"), nullptr),
              MsgResult::OK);
    // Only the end of the file is checked, after the six boxes above. The CR LF inside the text is
    // written as it stands, followed by one newline.
    EXPECT_TRUE(contentsOf(file.get()).endsWith("DXO: Go on?\nKOR: Database Error: 1\r\nno table\n"));
}

TEST(MessageStyle, SplitsAStyleNumberIntoButtonsIconAndDefault)
{
    // YesNoCancel plus Exclamation plus DefaultButton2 decodes into three answers, an icon and a
    // default.
    const MessageStyle parts = MessageStyle::of(MsgStyle::YesNoCancel + MsgStyle::Exclamation + MsgStyle::DefaultButton2);
    EXPECT_EQ(parts.answers, (QList<int>{MsgResult::Yes, MsgResult::No, MsgResult::Cancel}));
    EXPECT_EQ(parts.icon, MsgStyle::Exclamation);
    // DefaultButton2 picks the second answer in the list, which is No.
    EXPECT_EQ(parts.defaultAnswer(), MsgResult::No);
}

// Answers every box with one number, to tell services apart.
class FixedAnswer : public MessageService {
public:
    explicit FixedAnswer(int answer) : m_answer(answer) {}
    int show(const QString &, int, const QString &, QWidget *) override { return m_answer; }

private:
    int m_answer;
};

TEST(MessageService, ScopesPutBackTheServiceTheyReplaced)
{
    MessageService *const original = &MessageService::current();
    EXPECT_NE(dynamic_cast<StreamMessageService *>(original), nullptr); // nothing installed: the error stream
    FixedAnswer outer(MsgResult::Retry), inner(MsgResult::Ignore);
    {
        MessageService::Scope outerScope(&outer);
        {
            MessageService::Scope innerScope(&inner);
            // The innermost scope wins, and MsgBox goes through the current service.
            EXPECT_EQ(MsgBox(QStringLiteral("a"), 0, QStringLiteral("DXO")), MsgResult::Ignore);
        }
        EXPECT_EQ(MsgBox(QStringLiteral("b"), 0, QStringLiteral("DXO")), MsgResult::Retry);
    }
    // After both scopes end, current() is the very same original object again.
    EXPECT_EQ(&MessageService::current(), original);
}

}
