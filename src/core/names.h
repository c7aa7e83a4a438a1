#pragma once

#include <cstdint>

// The story's words for its numbers: which inventory item a progress byte
// belongs to, what its value means, and what each prop picture shows. Rules
// and scripts use these names, so `Progress[9] == 2` reads as "the bike chain
// has been given away".
namespace bramble {

// Inventory items by their index in Progress and in the picture store. Index
// 13 is no item: its byte keeps the state of the garden-gnome code.
enum class Item : int {
    Needle = 0,
    Thermometer = 1,
    Matches = 2,
    Banana = 3,
    Heart = 4,
    Idol = 5,
    ScarecrowHead = 6,
    Funnel = 7,
    ExtensionCord = 8,
    BikeChain = 9,
    GooseEgg = 10,   // the one with golden speckles
    PlainEgg = 11,
    GoldenEgg = 12,
    GnomeCode = 13,  // not an item
    Cloak = 14,
    Beans = 15,
};
constexpr int kItemSlots = 16;

constexpr int Index(Item item) { return static_cast<int>(item); }
// Whether an inventory index can ever be carried.
constexpr bool IsItem(int index) { return index >= 0 && index < kItemSlots && index != Index(Item::GnomeCode); }

// What an item's progress byte says.
enum ItemState : std::uint8_t {
    kNotFound = 0,
    kCarried = 1,
    kGone = 2,  // given away, placed or used up
};

// What the garden-gnome code's byte says.
enum CodeState : std::uint8_t {
    kCodeUntold = 0,
    kCodeTold = 1,
    kCodeSolved = 2,
};

// Prop kinds: the number of the picture a prop shows, 1..43.
enum class Kind : int {
    None = 0,
    Toilet = 1,
    Haystack = 2,
    GnomeRed = 3,
    GnomeYellow = 4,
    GnomeGreen = 5,
    GnomeCyan = 6,
    GnomeBlue = 7,
    GnomeMagenta = 8,
    Fridge = 9,
    Scarecrow = 10,
    Tinman = 11,           // still wearing his funnel
    Frog = 12,
    ChantingFrog = 13,
    FrogFacingAway = 14,
    ChantingFrogFacingAway = 15,
    MonsterHead = 16,
    MonsterTail = 17,
    Chicken = 18,          // on her plaque
    PlainEgg = 19,
    EmptyBasket = 20,
    BasketWithEgg = 21,    // the speckled egg laid in
    Goose = 22,
    Mirror = 23,
    BrainTank = 24,
    BrainTankWithHead = 25,
    ScarecrowInPieces = 26,
    ExtensionCord = 27,
    Idol = 28,
    EmptyStand = 29,
    ScarecrowHeadless = 30,
    TinmanWithoutFunnel = 31,
    SaunaOven = 32,
    SaunaOvenWithFunnel = 33,
    SpeckledEgg = 34,
    FridgeLight = 35,
    Beanstalk = 36,
    Leprechaun = 37,
    FirstAidBox = 38,
    ToiletWithPorthole = 39,
    MonkeyPedalling = 40,
    MonkeyBikeRear = 41,
    MonkeyWithoutChain = 42,
    Pump = 43,
};
constexpr int kLastKind = 43;

constexpr int Index(Kind kind) { return static_cast<int>(kind); }
constexpr Kind KindOf(int k) { return k >= 1 && k <= kLastKind ? static_cast<Kind>(k) : Kind::None; }

// The chapters, as the cards announce them; 0 is the opening splash.
enum Chapter : std::uint8_t { kSplash = 0, kPartOne = 1, kPartTwo = 2, kPartThree = 3, kPartFour = 4 };

}  // namespace bramble
