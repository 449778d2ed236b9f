#pragma once

#include <cstdint>
#include <utility>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Clock.h"

namespace Dunvark {

/// A load that completes in the frame after it was asked for, however fast the disk is, so that history repeats.
template <class T>
class AssetRequest {
public:
    explicit AssetRequest(AssetRef<T> asset) : asset_(std::move(asset)) {}

    bool IsDone() const { return Time().FrameCount() > startFrame_; }
    /// Null until the request is done, and when the load failed.
    AssetRef<T> Result() const { return IsDone() ? asset_ : nullptr; }

private:
    AssetRef<T> asset_;
    uint64_t startFrame_ = Time().FrameCount();
};

}  // namespace Dunvark
