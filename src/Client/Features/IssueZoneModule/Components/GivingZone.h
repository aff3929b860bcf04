#pragma once
// A counter's serving spot. It is an interaction zone too: the counter serves only while the
// spot has admitted somebody (CanInteract).

namespace Client {

struct GivingZone {
    /// Seconds one service takes.
    float delay = 0.0f;

    static void DescribeFields(auto& fields) { fields.Field("delay", &GivingZone::delay); }
};

}  // namespace Client
