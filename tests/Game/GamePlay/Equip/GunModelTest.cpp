/*
 * Checks the gun models against their data without a player or a scene. One test compares the
 * sights mounted on a model with those its data offers; the other works out from the geometry how
 * much a scope magnifies for an eye at the aiming position. Both go through the same list of guns,
 * so a new gun must be added there to be covered.
 */
#include <gmock/gmock.h>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/GamePlay/Equip/Weapon/ScopeCamNode.h"
#include "Game/GamePlay/Equip/Weapon/WeaponAttachmentCtller.h"
#include "Game/GamePlay/Equip/Weapon/WeaponDataBinder.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GameTest.h"

namespace Dunvark {
namespace {

class GunModelTest : public GameTest {
protected:
    static std::vector<Ref<WeaponDataBinder>> SpawnGuns() {
        std::vector<Ref<WeaponDataBinder>> guns;
        for (const std::string name : {"AK105", "CZ75", "DesertEagle", "EGLM", "Glock", "Kar98", "Kriss", "M4", "M590",
                                       "M82A1", "MK14", "P90", "RPG", "SAF", "SIG555"}) {
            const auto model = Assets().Require<Template>("RuntimeLoad/Prefab/WeaponModel/" + name);
            guns.push_back(Instantiate(*model)->Get<WeaponDataBinder>());
        }
        return guns;
    }
};

TEST_F(GunModelTest, EachGunCarriesTheSightsThatItsDataOffers) {
    for (const auto& gun : SpawnGuns()) {
        std::vector<AimSightType> carried;
        for (const auto& sight : gun->GetNode().GetInChildren<WeaponAttachmentCtller>()->WeaponAttachmentRefDatas) {
            carried.push_back(sight.AimSightType);
        }
        // Order is free but number is not: a sight mounted twice and offered once fails.
        EXPECT_THAT(carried, testing::UnorderedElementsAreArray(gun->weaponProperty->supportAimSightTypeList))
            << gun->weaponProperty->weaponName;
    }
}

TEST_F(GunModelTest, AimingPutsTheEyeWhereAScopeShowsItsTrueMagnification) {
    int scopes = 0;
    for (const auto& gun : SpawnGuns()) {
        const WeaponPropertySObj& data = *gun->weaponProperty;
        SCOPED_TRACE(data.weaponName);
        // Scopes may be switched off in the model, so hidden nodes are searched too.
        for (const auto& scope : gun->GetNode().GetAllInChildren<ScopeCamNode>(Hidden::Include)) {
            const bool isSixfold = scope->CurAimSightType == AimSightType::Sniper_x6;
            // The offset moves the gun relative to the eye; its negative is the eye's place as
            // seen from the gun. Comparing that with world positions requires the model to stand
            // unturned at the origin.
            const Vec3 eye = -(isSixfold ? data.sniperX6AimPosOffset : data.acogX2AimPosOffset);
            const Node& lens = *scope->CamRenderGo;
            const float lensHalfExtent = lens.Scale().y / glm::distance(eye, lens.Position());

            EXPECT_LT(glm::distance(eye, scope->ScopeCam->GetNode().Position()), 0.0005f);
            // What the lens covers as seen by the eye, divided by what the scope's camera takes
            // in, is the magnification. A ratio of 0.1 at the lens and 0.05 in the camera gives 2.
            EXPECT_NEAR(lensHalfExtent / scope->ScopeCam->HalfExtent().y, isSixfold ? 6 : 2, 0.05);
            ++scopes;
        }
    }
    // Without this the test would pass even if no scope were found.
    EXPECT_GT(scopes, 0);
}

}  // namespace
}  // namespace Dunvark
