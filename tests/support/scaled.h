#pragma once

#include "drawing/scale.h"

namespace bramble {

// Scale to fit as the player left it, for as long as this lives; the run's
// choice comes back after.
class ScaledToFit {
public:
    explicit ScaledToFit(bool on = true) : was_(ScalingToFit()) { SetScalingToFit(on); }
    ~ScaledToFit() { SetScalingToFit(was_); }
    ScaledToFit(const ScaledToFit&) = delete;
    ScaledToFit& operator=(const ScaledToFit&) = delete;

private:
    bool was_;
};

}  // namespace bramble
