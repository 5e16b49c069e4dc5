/*
 * Checks when and to whom messages are delivered, with receivers that write what they get into a
 * log. No event loop runs here: sendPostedEvents delivers the queue at a chosen moment, so a test
 * can look at the log before and after. The fixture provides the application object that posting
 * needs and removes the receiver after each test.
 */
#include "foundation/helpers/Quarvo_MainMessages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <memory>

namespace {

struct MainMessageLog {
    QList<std::pair<int, qint64>> Delivered;
    QStringList Payloads;
};

class MainMessageChannel : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QCoreApplication::instance()) {
            // QCoreApplication keeps references to argc and argv, so they must outlive it.
            static int argc = 1;
            static char name[] = "quarvo_foundation_test";
            static char* argv[] = {name, nullptr};
            FApp = std::make_unique<QCoreApplication>(argc, argv);
        }
    }
    void TearDown() override
    {
        // The log of the test body is already destroyed here. Removing the receiver first lets
        // messages still queued be dropped instead of written into it.
        SetQuarvoMainMessageReceiver(nullptr);
        QCoreApplication::sendPostedEvents();
    }
    void Install(MainMessageLog& Log)
    {
        // Holds the log by reference, so the log must exist as long as this receiver can be
        // called.
        SetQuarvoMainMessageReceiver([&Log](const TQuarvoMainMessage& M) {
            Log.Delivered.append({M.Code, M.Param});
            // The pointer form of any_cast gives null for another type or an empty payload, so
            // such messages add no text.
            if (const QString* text = std::any_cast<QString>(&M.Payload)) Log.Payloads << *text;
        });
    }
    std::unique_ptr<QCoreApplication> FApp;
};

}  // namespace

TEST_F(MainMessageChannel, NothingIsDeliveredWithoutAReceiver)
{
    EXPECT_FALSE(HasQuarvoMainMessageReceiver());
    EXPECT_FALSE(PostQuarvoMainMessage(83, 56));
    EXPECT_FALSE(SendQuarvoMainMessage(1, 47));
    // A receiver installed later does not get what was refused.
    MainMessageLog log;
    Install(log);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(log.Delivered.isEmpty());
}

TEST_F(MainMessageChannel, PostedMessagesArriveLaterInOrderWithTheirPayload)
{
    MainMessageLog log;
    Install(log);
    ASSERT_TRUE(PostQuarvoMainMessage(17, 0, QStringLiteral("/data/a.ygf")));
    ASSERT_TRUE(PostQuarvoMainMessage(17, 0, QStringLiteral("/data/b.ygf")));
    ASSERT_TRUE(PostQuarvoMainMessage(3, 0));
    EXPECT_TRUE(log.Delivered.isEmpty()) << "posting never calls the receiver directly";
    // Sending overtakes whatever is queued.
    ASSERT_TRUE(SendQuarvoMainMessage(1, 112));
    EXPECT_EQ(log.Delivered, (QList<std::pair<int, qint64>>{{1, 112}}));
    QCoreApplication::sendPostedEvents();
    // Message 3 has no payload, which is why four deliveries leave only two texts.
    EXPECT_EQ(log.Delivered, (QList<std::pair<int, qint64>>{{1, 112}, {17, 0}, {17, 0}, {3, 0}}));
    // Each request keeps its own file: a second one does not overwrite the first.
    EXPECT_EQ(log.Payloads, (QStringList{QStringLiteral("/data/a.ygf"), QStringLiteral("/data/b.ygf")}));
}

TEST_F(MainMessageChannel, DeliveryGoesToTheReceiverOfTheMoment)
{
    MainMessageLog first;
    MainMessageLog second;
    Install(first);
    ASSERT_TRUE(PostQuarvoMainMessage(47, 0));
    Install(second);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(first.Delivered.isEmpty());
    EXPECT_EQ(second.Delivered.size(), 1);
    // Uninstalled before delivery: dropped.
    ASSERT_TRUE(PostQuarvoMainMessage(48, 5));
    // The post above was accepted because a receiver existed then; acceptance does not promise
    // delivery.
    SetQuarvoMainMessageReceiver(nullptr);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(second.Delivered.size(), 1);
}

TEST_F(MainMessageChannel, AnExceptionOfASentMessageReachesTheSender)
{
    SetQuarvoMainMessageReceiver([](const TQuarvoMainMessage&) { throw std::runtime_error("refused"); });
    EXPECT_THROW(SendQuarvoMainMessage(1, 3), std::runtime_error);
}
