/*
 * Checks how GNAnalyticsService passes Connect and SendCustomAnalyticsEvent on to its registered
 * providers. The fixture's recording providers write into one shared journal, so the journal shows
 * the order of calls across providers and not just within one. The tests cover repeated and null
 * registrations, a service with no providers, and a provider that throws.
 */
#include "Gannet/Analytics/GNAnalyticsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Gannet {
namespace {

using ::testing::ElementsAre;

// Has no parameters, as the recording provider reads just the name.
class SunbedRented : public GNCustomAnalyticsEvent {
public:
    std::string Name() const override { return "sunbed_rented"; }
    std::span<const GNAnalyticsParameter> AnalyticsParameters() const override { return {}; }
};

// Journals each call it gets as "<name> <what>"; throws when told to.
class RecordingProvider : public IGNAnalyticsProvider {
    GN_TYPE(RecordingProvider, IGNAnalyticsProvider)
public:
    RecordingProvider(std::string name, std::vector<std::string>& journal, bool fails = false)
        : name_(std::move(name)), journal_(journal), fails_(fails) {}

    void Connect(std::optional<std::string_view> userId) override {
        Note("connect " + (userId ? std::string(*userId) : std::string("(no user)")));
    }
    void SendCustomAnalyticsEvent(const GNCustomAnalyticsEvent& event) override {
        Note("send " + event.Name());
    }

private:
    // Writes the entry before throwing, so a failing call still appears in the journal.
    void Note(const std::string& what) {
        journal_.push_back(name_ + " " + what);
        if (fails_) {
            throw std::runtime_error(name_ + " failed");
        }
    }

    std::string name_;
    // A reference to the fixture's journal, shared by the providers that Provider() makes.
    std::vector<std::string>& journal_;
    bool fails_;
};

class GNAnalyticsServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingProvider> Provider(std::string name, bool fails = false) {
        return std::make_shared<RecordingProvider>(std::move(name), journal, fails);
    }

    GNAnalyticsService analytics;
    std::vector<std::string> journal;
};

TEST_F(GNAnalyticsServiceTest, FansEachCallOutInRegistrationOrderSkippingMissingProviders) {
    const auto first = Provider("first");
    analytics.RegisterProvider(first);
    // A null provider is accepted at registration and adds no calls.
    analytics.RegisterProvider(nullptr);
    analytics.RegisterProvider(Provider("second"));
    // Registering the same object again is not merged with the first time: it is called once per
    // registration, in its place in the order. Each call below therefore gives first, second,
    // first.
    analytics.RegisterProvider(first);

    analytics.Connect(std::nullopt);
    analytics.Connect("player-7");
    analytics.SendCustomAnalyticsEvent(SunbedRented());

    EXPECT_THAT(journal, ElementsAre("first connect (no user)", "second connect (no user)",
                                     "first connect (no user)", "first connect player-7",
                                     "second connect player-7", "first connect player-7",
                                     "first send sunbed_rented", "second send sunbed_rented",
                                     "first send sunbed_rented"));
}

TEST_F(GNAnalyticsServiceTest, WithoutProvidersNothingHappens) {
    // An empty provider list is a valid state, not an error.
    EXPECT_NO_THROW(analytics.Connect(std::nullopt));
    EXPECT_NO_THROW(analytics.SendCustomAnalyticsEvent(SunbedRented()));
}

TEST_F(GNAnalyticsServiceTest, AFailingProviderEndsTheFanOutAndTheErrorReachesTheCaller) {
    analytics.RegisterProvider(Provider("first"));
    analytics.RegisterProvider(Provider("broken", true));
    analytics.RegisterProvider(Provider("last"));

    EXPECT_THROW(analytics.Connect(std::nullopt), std::runtime_error);
    EXPECT_THROW(analytics.SendCustomAnalyticsEvent(SunbedRented()), std::runtime_error);
    // "last" is not reached in either call, since the exception stops the loop at "broken". The
    // failure does not unregister that provider: the second call gets to it again.
    EXPECT_THAT(journal, ElementsAre("first connect (no user)", "broken connect (no user)",
                                     "first send sunbed_rented", "broken send sunbed_rented"));
}

}  // namespace
}  // namespace Gannet
