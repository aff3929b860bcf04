// A writer process killed at random moments: every value it saw committed must be readable
// afterwards, whole, and the file must stay sound.

#include "Engine/Storage/KeyValueStoreFile.h"
#include "Engine/Storage/SqliteDatabase.h"
#include "StorageTestFolder.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

std::string KeyOf(int index) {
    return "Item_Items/Key " + std::to_string(index);
}

// Sizes vary from a few bytes to several pages, so that some commits span many pages.
std::string ValueOf(int index) {
    return std::to_string(index) + "_" + std::string(index * 397 % 9000, 'a' + index % 26);
}

// The child: writes k<first>, k<first + 1>, ... and reports each index once its write has
// returned. It never returns into the test runner.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int first, int reportTo) {
    KeyValueStoreOpenReport report;
    auto store = OpenKeyValueStore(file, {}, report);
    if (report.inMemory || !report.movedAside.empty())
        ::_exit(2);
    for (int index = first; index < first + 1000000; ++index) {
        store->SetString(KeyOf(index), ValueOf(index));
        if (::write(reportTo, &index, sizeof index) != sizeof index)
            ::_exit(3);
    }
    ::_exit(0);
}

class SqliteKeyValueStoreCrashTest : public testing::Test,
                                     protected test_support::LogCapture,
                                     protected StorageTestFolder {
protected:
    // Starts a writer, kills it after a random delay, and returns the last index it reported
    // (or first - 1). When `whileWriting`, the delay starts at its first report; otherwise at
    // the fork, so the kill may land while it opens (and recovers) the file.
    int KillAWriter(int first, bool whileWriting) {
        int fds[2];
        if (::pipe(fds) != 0) {
            ADD_FAILURE() << "pipe: " << std::strerror(errno);
            return first - 1;
        }
        const pid_t child = ::fork();
        if (child < 0) {
            ADD_FAILURE() << "fork: " << std::strerror(errno);
            ::close(fds[0]);
            ::close(fds[1]);
            return first - 1;
        }
        if (child == 0) {
            ::close(fds[0]);
            RunWriter(file, first, fds[1]);
        }
        ::close(fds[1]);
        std::string reported;
        if (whileWriting)
            ReadSome(fds[0], reported);
        std::this_thread::sleep_for(std::chrono::microseconds(delay_(random_)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
        while (ReadSome(fds[0], reported)) {
        }
        ::close(fds[0]);
        EXPECT_EQ(reported.size() % sizeof(int), 0u);
        if (reported.size() < sizeof(int))
            return first - 1;
        int last = 0;
        std::memcpy(&last, reported.data() + reported.size() - sizeof last, sizeof last);
        return last;
    }

    // Appends what the pipe holds, waiting for it; false at the end of the stream.
    static bool ReadSome(int fd, std::string& into) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 10000) <= 0)
            return false;
        char buffer[4096];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        into.append(buffer, static_cast<std::size_t>(count));
        return true;
    }

    const std::filesystem::path file = folder() / "save.db";

private:
    std::mt19937 random_{20240611};
    std::uniform_int_distribution<int> delay_{0, 10000};
};

TEST_F(SqliteKeyValueStoreCrashTest, EveryCommittedValueSurvivesAKill) {
    int committed = -1;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool whileWriting = round % 3 != 0;
        const int last = KillAWriter(committed + 1, whileWriting);
        if (whileWriting) {
            ASSERT_GT(last, committed) << "the writer never reported a write";
        }
        ASSERT_GE(last, committed);
        committed = last;

        {
            KeyValueStoreOpenReport report;
            auto store = OpenKeyValueStore(file, {}, report);
            ASSERT_FALSE(report.inMemory);
            ASSERT_TRUE(report.movedAside.empty());
            for (int index = 0; index <= committed; ++index)
                ASSERT_EQ(store->GetString(KeyOf(index), "missing"), ValueOf(index)) << index;
            // The write in flight at the kill may have landed, whole; nothing beyond it can have.
            if (store->Has(KeyOf(committed + 1))) {
                EXPECT_EQ(store->GetString(KeyOf(committed + 1)), ValueOf(committed + 1));
            }
            EXPECT_FALSE(store->Has(KeyOf(committed + 2)));
        }
        ASSERT_EQ(SqliteDatabase(file).QueryText("PRAGMA integrity_check"), "ok");
    }
    RecordProperty("committed", committed + 1);
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
