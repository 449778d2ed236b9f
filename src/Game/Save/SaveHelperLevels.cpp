/*
 * Works out levels and stars from total experience alone; neither is stored. Each level costs 120
 * more than the one before, starting at 180, up to level 100, which begins at 599940. Experience
 * beyond that counts towards stars of 8550 each.
 */
#include <algorithm>
#include <limits>

#include "Game/Save/SaveHelper.h"

namespace Dunvark {

namespace {

constexpr int MaxExp = std::numeric_limits<int>::max();

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

int SaveHelper::GetPlayerLevelByExp(int totalExp) {
    // 500 experience passes the starts of level 2 (180) and level 3 (480) but not level 4 (900),
    // so it gives 3. A negative total gives 1.
    int level = 1;
    while (level < MaxPlayerLevel && totalExp >= GetLevelStartTotalExp(level + 1)) ++level;
    return level;
}

int SaveHelper::GetNeedExpToNextLevel(int level) {
    if (level >= MaxPlayerLevel) return MaxExp;
    return MinLevelUpNeedExp + LevelUpNeedExpGrowth * (std::max(level, 1) - 1);
}

int SaveHelper::GetLevelStartTotalExp(int level) {
    // A double is exact up to the cap and cannot overflow beyond it.
    const double levelUps = std::max(level, 1) - 1;
    // The sum of the rising costs in closed form: level 4 takes 3 level-ups, 3 * (180 + 120 * 2 /
    // 2) = 900, which is 180 + 300 + 420.
    const double total = levelUps * (MinLevelUpNeedExp + LevelUpNeedExpGrowth * (levelUps - 1) / 2);
    return static_cast<int>(std::min<double>(total, MaxExp));
}

void SaveHelper::GetPlayerLevelProgress(int& level, int& curLevelExp, int& needExp) {
    const int totalExp = std::max(GetPlayerExp(), 0);
    level = GetPlayerLevelByExp(totalExp);
    const bool atTop = level >= MaxPlayerLevel;
    // At 500 experience this is 20, out of 420 needed.
    curLevelExp = atTop ? 0 : totalExp - GetLevelStartTotalExp(level);
    needExp = atTop ? 0 : GetNeedExpToNextLevel(level);
}

float SaveHelper::GetPlayerLevelProgress01() {
    int level = 0, curLevelExp = 0, needExp = 0;
    GetPlayerLevelProgress(level, curLevelExp, needExp);
    // At the top needExp is 0, so the full bar is returned without dividing.
    return level >= MaxPlayerLevel ? 1 : Share(curLevelExp, needExp);
}

int SaveHelper::GetMaxLevelOverflowExp(int totalExp) {
    return std::max(std::max(totalExp, 0) - GetMaxLevelStartTotalExp(), 0);
}

int SaveHelper::GetPlayerStarCountByExp(int totalExp) { return GetMaxLevelOverflowExp(totalExp) / MaxLevelStarNeedExp; }

void SaveHelper::GetPlayerStarProgress(int& starCount, int& curStarExp, int& needExp) {
    const int overflow = GetMaxLevelOverflowExp(GetPlayerExp());
    needExp = MaxLevelStarNeedExp;
    // A total of 620000 overflows by 20060: 2 stars, and 2960 towards the third.
    starCount = overflow / needExp;
    curStarExp = overflow % needExp;
}

float SaveHelper::GetPlayerStarProgress01() {
    int starCount = 0, curStarExp = 0, needExp = 0;
    GetPlayerStarProgress(starCount, curStarExp, needExp);
    return Share(curStarExp, needExp);
}

}  // namespace Dunvark
