/*
 * Runs fades, moves and scales and gives the caller a task to wait on. Curve kinds share one
 * coroutine: DoAction calls Begin to settle the target, Play then feeds progress to Write, and
 * Reset ends the run through the shared timer. Tween kinds pass the motion to the engine's tweens
 * and complete the task from a callback. DoAction has to come first, since it sets the clock,
 * routines and tweens that the other methods use.
 */
#include "Gannet/UI/ScreenAnimations.h"

#include "Engine/App/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/CanvasGroup.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Gannet {

namespace {

// The rectangle the move and scale kinds work on: the authored one, else (taken once) the
// canvas group's own.
engine::ui::RectTransform& TargetRectangle(engine::ui::RectTransform*& authored,
                                           engine::ui::CanvasGroup& canvasGroup) {
    // The reference is to the animation's own rectTransform, so filling it here is what lets Write
    // and Reset use that field later.
    if (!authored) {
        authored = &engine::ui::RectTransform::Require(canvasGroup.gameObject());
    }
    return *authored;
}

}  // namespace

GNTask CurveScreenAnimation::DoAction(engine::ui::CanvasGroup& canvasGroup) {
    // A run still going from an earlier transition ends here, completed, so only one writes.
    if (_routines && _routines->IsRunning(_run)) {
        _routines->Stop(_run);
        // The stopped routine never gets to its own SetResult, so without this a waiter on the old
        // task would wait forever.
        _done.SetResult();
    }
    Begin(canvasGroup);
    _routines = &canvasGroup.routines();
    _clock = &canvasGroup.graph().time();
    _timer = 0.0f;
    // Each run needs a fresh source, because the previous one may be completed already and its
    // task would look finished at once.
    _done = GNTaskCompletionSource();
    const GNTask task = _done.Task();
    _run = _routines->Start(Play(this, _done), &canvasGroup);
    return task;
}

float CurveScreenAnimation::FrameTime() const {
    return useUnscaledTime ? _clock->unscaledDeltaTime() : _clock->deltaTime();
}

engine::Routine CurveScreenAnimation::Play(CurveScreenAnimation* self,
                                           GNTaskCompletionSource done) {
    if (self->AdvancesFirst()) {
        // With time 0.5 and frames of 0.25 s this writes at progress 0.5 and then 1, and ends
        // without waiting another frame.
        for (;;) {
            self->_timer += self->FrameTime();
            // A time of 0 counts as finished, which avoids a division by zero and writes the end
            // in a single step.
            const float progress = self->time > 0.0f ? self->_timer / self->time : 1.0f;
            self->Write(std::clamp(progress, 0.0f, 1.0f));
            if (self->_timer >= self->time) {
                break;
            }
            co_await engine::NextFrame{};
            if (self->_timer >= self->time) {
                break;  // reset while waiting: stay where it is
            }
        }
    } else {
        // With time 0.5 and frames of 0.25 s this writes at 0 and 0.5, then ends. With time 0 the
        // loop is skipped and nothing is written.
        while (self->_timer < self->time) {
            self->Write(self->_timer / self->time);
            self->_timer += self->FrameTime();
            co_await engine::NextFrame{};
        }
    }
    // Reached after a reset too, but only once the waiting routine resumes on a later frame.
    done.SetResult();
}

engine::Tween& TweenScreenAnimation::Configure(engine::Tween& tween,
                                               const GNTaskCompletionSource& done) const {
    // The callback holds its own copy of the source, so it does not depend on _taskCompleted,
    // which the next DoAction replaces.
    return tween.SetDelay(delay)
        .SetEase(easeType)
        .SetUnscaledTime(useUnscaledTime)
        .OnComplete([done] { done.SetResult(); });
}

void FadeCurveScreenAnimation::Write(float progress) {
    const float alpha = fadeCurve.Evaluate(progress);
    if (images.empty()) {
        _canvasGroup->alpha = alpha;
        return;
    }
    for (engine::ui::Image* image : images) {
        if (image) {
            // Keeps the image's red, green and blue and replaces only its alpha.
            _imageColor = glm::vec4(glm::vec3(image->color), alpha);
            image->color = _imageColor;
        }
    }
}

void MoveCurveScreenAnimation::Begin(engine::ui::CanvasGroup& canvasGroup) {
    // Read anew for each run, so a move that follows an interrupted one sets off from wherever the
    // rectangle is now.
    _startPosition = TargetRectangle(rectTransform, canvasGroup).transform().localPosition();
}

void MoveCurveScreenAnimation::Write(float progress) {
    // From x 0 to an endValue x of 100, a curve value of 0.25 gives x 25. glm::mix does not clamp,
    // so a curve going above 1 overshoots the end.
    rectTransform->transform().SetLocalPosition(
        glm::mix(_startPosition, endValue, moveCurve.Evaluate(progress)));
}

void ScaleCurveScreenAnimation::Begin(engine::ui::CanvasGroup& canvasGroup) {
    // Called only to fill rectTransform, which Write dereferences. No start value is kept, as the
    // curve gives the scale itself, the same on all three axes.
    TargetRectangle(rectTransform, canvasGroup);
}

void ScaleCurveScreenAnimation::Write(float progress) {
    rectTransform->transform().SetLocalScale(glm::vec3(scaleCurve.Evaluate(progress)));
}

GNTask FadeTweenScreenAnimation::DoAction(engine::ui::CanvasGroup& canvasGroup) {
    _tweens = &engine::Runtime::Of(canvasGroup.graph()).tweens;
    _taskCompleted = GNTaskCompletionSource();
    _tween.clear();
    if (images.empty()) {
        engine::Tween tween = _tweens->Fade(canvasGroup, endValue, time);
        _tween.push_back(Configure(tween, _taskCompleted));
    }
    for (engine::ui::Image* image : images) {
        if (image) {
            engine::Tween tween = _tweens->Fade(*image, endValue, time);
            _tween.push_back(Configure(tween, _taskCompleted));
        }
    }
    if (_tween.empty()) {
        _taskCompleted.SetResult();  // only missing images: nothing to wait for
    }
    return _taskCompleted.Task();
}

void FadeTweenScreenAnimation::Reset() {
    for (engine::Tween& tween : _tween) {
        // Complete has to precede Kill, so that the fade reaches its end value before the tween is
        // dropped.
        tween.Complete();
        tween.Kill();
    }
    _tween.clear();
}

GNTask MoveTweenScreenAnimation::DoAction(engine::ui::CanvasGroup& canvasGroup) {
    _tweens = &engine::Runtime::Of(canvasGroup.graph()).tweens;
    _taskCompleted = GNTaskCompletionSource();
    engine::Tween tween =
        _tweens->LocalMove(TargetRectangle(rectTransform, canvasGroup).transform(), endValue, time);
    Configure(tween, _taskCompleted);
    return _taskCompleted.Task();
}

void MoveTweenScreenAnimation::Reset() {
    // _tweens is null until the first DoAction, and a view resets the opposite list before that
    // list may ever have played.
    if (_tweens && rectTransform) {
        _tweens->Complete(rectTransform->transform());
        _tweens->Kill(rectTransform->transform());
    }
}

GNTask ScaleTweenScreenAnimation::DoAction(engine::ui::CanvasGroup& canvasGroup) {
    _tweens = &engine::Runtime::Of(canvasGroup.graph()).tweens;
    _taskCompleted = GNTaskCompletionSource();
    engine::Tween tween =
        _tweens->Scale(TargetRectangle(rectTransform, canvasGroup).transform(), endValue, time);
    Configure(tween, _taskCompleted);
    return _taskCompleted.Task();
}

void ScaleTweenScreenAnimation::Reset() {
    // The same guard as for the move: before the first DoAction there is no tween to end.
    if (_tweens && rectTransform) {
        _tweens->Complete(rectTransform->transform());
        _tweens->Kill(rectTransform->transform());
    }
}

}  // namespace Gannet
