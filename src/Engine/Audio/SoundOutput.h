#pragma once

namespace Dunvark {

enum class SoundOutput {
    None,
    Speakers,  ///< silent, after one warning, where there is no device
    Loopback,  ///< into memory: see Mixer::Record
};

}  // namespace Dunvark
