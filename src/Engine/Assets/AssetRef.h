#pragma once

#include <memory>

namespace Dunvark {

/// A loaded asset. Assets are shared and never change. Include AssetStore.h to load one or to declare it as a field.
template <class T>
using AssetRef = std::shared_ptr<const T>;

}  // namespace Dunvark
