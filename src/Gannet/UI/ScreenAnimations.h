#pragma once
// The six screen animations: fade, move and scale, each by an authored curve sampled frame by
// frame or by a tween. Curves write every frame until their timer reaches `time` (a reset sets
// it there, so they freeze and complete); tweens run from the current value to `endValue` after
// `delay` (a reset completes them, so they jump to the end). Fades write the canvas group's
// alpha, or, when `images` are listed, the alpha of those images alone. Moves and scales work on
// `rectTransform`, or on the canvas group's own rectangle when it is not set. With
// `useUnscaledTime` they ignore the game's time scale.

#include "Engine/Core/Routines.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Gannet/UI/IGNScreenAnimation.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace engine {
class Time;
}

namespace Gannet {

/// Clone and Remap for a kind whose fields its DescribeFields lists.
template <class Self, class Base>
class GNScreenAnimationKind : public Base {
public:
    std::unique_ptr<IGNScreenAnimation> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    void Remap(const engine::ReferenceMap& map) override {
        engine::FieldCodec<Self>::Remap(static_cast<Self&>(*this), map);
    }
};

/// The frame loop the curve kinds share.
class CurveScreenAnimation : public IGNScreenAnimation {
public:
    float time = 0.3f;
    bool useUnscaledTime = false;

    GNTask DoAction(engine::ui::CanvasGroup& canvasGroup) override;
    void Reset() override { _timer = time; }

protected:
    /// Takes what the animation writes to; called at the start of each DoAction.
    virtual void Begin(engine::ui::CanvasGroup& canvasGroup) = 0;
    /// Writes the value at `progress` (timer / time).
    virtual void Write(float progress) = 0;
    /// Advance the timer before writing, so the last frame samples at 1 (moves); otherwise
    /// write first, and 1 is never sampled.
    virtual bool AdvancesFirst() const { return false; }

    float _timer = 0.0f;

private:
    static engine::Routine Play(CurveScreenAnimation* self, GNTaskCompletionSource done);
    float FrameTime() const;

    engine::Routines* _routines = nullptr;
    const engine::Time* _clock = nullptr;
    engine::RoutineHandle _run;
    GNTaskCompletionSource _done;
};

/// What the tween kinds share.
class TweenScreenAnimation : public IGNScreenAnimation {
public:
    float time = 0.3f;
    float delay = 0.0f;
    engine::Ease easeType = engine::kDefaultEase;
    bool useUnscaledTime = false;

protected:
    /// The tween set up with delay, ease, time source and the completion of `done`.
    engine::Tween& Configure(engine::Tween& tween, const GNTaskCompletionSource& done) const;

    engine::Tweens* _tweens = nullptr;
    GNTaskCompletionSource _taskCompleted;
};

class FadeCurveScreenAnimation final
    : public GNScreenAnimationKind<FadeCurveScreenAnimation, CurveScreenAnimation> {
public:
    engine::AnimationCurve fadeCurve;
    std::vector<engine::ui::Image*> images;

    static void DescribeFields(auto& fields) {
        fields.Field("time", &FadeCurveScreenAnimation::time)
            .Field("fadeCurve", &FadeCurveScreenAnimation::fadeCurve)
            .Field("useUnscaledTime", &FadeCurveScreenAnimation::useUnscaledTime)
            .Field("images", &FadeCurveScreenAnimation::images);
    }

protected:
    void Begin(engine::ui::CanvasGroup& canvasGroup) override { _canvasGroup = &canvasGroup; }
    void Write(float progress) override;

private:
    engine::ui::CanvasGroup* _canvasGroup = nullptr;
    glm::vec4 _imageColor{1.0f};
};

class MoveCurveScreenAnimation final
    : public GNScreenAnimationKind<MoveCurveScreenAnimation, CurveScreenAnimation> {
public:
    glm::vec3 endValue{0.0f};
    engine::AnimationCurve moveCurve;
    engine::ui::RectTransform* rectTransform = nullptr;

    static void DescribeFields(auto& fields) {
        fields.Field("time", &MoveCurveScreenAnimation::time)
            .Field("endValue", &MoveCurveScreenAnimation::endValue)
            .Field("moveCurve", &MoveCurveScreenAnimation::moveCurve)
            .Field("useUnscaledTime", &MoveCurveScreenAnimation::useUnscaledTime)
            .Field("rectTransform", &MoveCurveScreenAnimation::rectTransform);
    }

protected:
    void Begin(engine::ui::CanvasGroup& canvasGroup) override;
    void Write(float progress) override;
    bool AdvancesFirst() const override { return true; }

private:
    glm::vec3 _startPosition{0.0f};
};

class ScaleCurveScreenAnimation final
    : public GNScreenAnimationKind<ScaleCurveScreenAnimation, CurveScreenAnimation> {
public:
    engine::AnimationCurve scaleCurve;
    engine::ui::RectTransform* rectTransform = nullptr;

    static void DescribeFields(auto& fields) {
        fields.Field("time", &ScaleCurveScreenAnimation::time)
            .Field("scaleCurve", &ScaleCurveScreenAnimation::scaleCurve)
            .Field("useUnscaledTime", &ScaleCurveScreenAnimation::useUnscaledTime)
            .Field("rectTransform", &ScaleCurveScreenAnimation::rectTransform);
    }

protected:
    void Begin(engine::ui::CanvasGroup& canvasGroup) override;
    void Write(float progress) override;
};

class FadeTweenScreenAnimation final
    : public GNScreenAnimationKind<FadeTweenScreenAnimation, TweenScreenAnimation> {
public:
    float endValue = 0.0f;
    std::vector<engine::ui::Image*> images;

    static void DescribeFields(auto& fields) {
        fields.Field("time", &FadeTweenScreenAnimation::time)
            .Field("delay", &FadeTweenScreenAnimation::delay)
            .Field("endValue", &FadeTweenScreenAnimation::endValue)
            .Field("easeType", &FadeTweenScreenAnimation::easeType)
            .Field("useUnscaledTime", &FadeTweenScreenAnimation::useUnscaledTime)
            .Field("images", &FadeTweenScreenAnimation::images);
    }

    /// The task completes when the first of the tweens does.
    GNTask DoAction(engine::ui::CanvasGroup& canvasGroup) override;
    void Reset() override;

private:
    std::vector<engine::Tween> _tween;
};

class MoveTweenScreenAnimation final
    : public GNScreenAnimationKind<MoveTweenScreenAnimation, TweenScreenAnimation> {
public:
    glm::vec3 endValue{0.0f};
    engine::ui::RectTransform* rectTransform = nullptr;

    static void DescribeFields(auto& fields) {
        fields.Field("time", &MoveTweenScreenAnimation::time)
            .Field("delay", &MoveTweenScreenAnimation::delay)
            .Field("endValue", &MoveTweenScreenAnimation::endValue)
            .Field("easeType", &MoveTweenScreenAnimation::easeType)
            .Field("useUnscaledTime", &MoveTweenScreenAnimation::useUnscaledTime)
            .Field("rectTransform", &MoveTweenScreenAnimation::rectTransform);
    }

    GNTask DoAction(engine::ui::CanvasGroup& canvasGroup) override;
    void Reset() override;
};

class ScaleTweenScreenAnimation final
    : public GNScreenAnimationKind<ScaleTweenScreenAnimation, TweenScreenAnimation> {
public:
    float endValue = 1.0f;
    engine::ui::RectTransform* rectTransform = nullptr;

    static void DescribeFields(auto& fields) {
        fields.Field("time", &ScaleTweenScreenAnimation::time)
            .Field("delay", &ScaleTweenScreenAnimation::delay)
            .Field("endValue", &ScaleTweenScreenAnimation::endValue)
            .Field("easeType", &ScaleTweenScreenAnimation::easeType)
            .Field("useUnscaledTime", &ScaleTweenScreenAnimation::useUnscaledTime)
            .Field("rectTransform", &ScaleTweenScreenAnimation::rectTransform);
    }

    GNTask DoAction(engine::ui::CanvasGroup& canvasGroup) override;
    void Reset() override;
};

}  // namespace Gannet
