/*
 * Gathers the names of scenes, tags and layers, so that lookups such as the player spawner's
 * search by tag share one spelling. A tag has to equal the one that the nodes carry, or the search
 * finds nothing.
 */
#pragma once

#include <string_view>

namespace Dunvark::Const {

namespace Scenes {
inline constexpr std::string_view SdkInit = "SdkInit";
inline constexpr std::string_view Launcher = "Launcher";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view CityCBD = "CityCBD";
}  // namespace Scenes

namespace Tags {
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view UIRoot = "UIRoot";
inline constexpr std::string_view DirtItem = "DirtItem";
inline constexpr std::string_view ConcreteItem = "ConcreteItem";
inline constexpr std::string_view MetalItem = "MetalItem";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view BlueAI = "BlueAI";
inline constexpr std::string_view RedAI = "RedAI";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view EvrCam = "EvrCam";
}  // namespace Tags

// A layer's number, whereas LayerNames holds layers by name.
inline constexpr int PlayerLayer = 6;

namespace LayerNames {
inline constexpr std::string_view Default = "Default";
}  // namespace LayerNames

}  // namespace Dunvark::Const
