#pragma once

#include <cstdint>
#include <iterator>

// The story's words for its numbers: which inventory item a progress byte
// belongs to, what its value means, and what each prop picture shows. Rules
// and scripts use these names, so `Progress[9] == 2` reads as "the bike chain
// has been given away".
namespace bramble {

// Inventory items by their index in Progress and in the picture store. Index
// 13 is no item: its byte keeps the state of the garden-gnome code. The
// room data names them too (`if Beans=gone`), by these same words.
#define BRAMBLE_ITEMS(X) \
    X(Needle)            \
    X(Thermometer)       \
    X(Matches)           \
    X(Banana)            \
    X(Heart)             \
    X(Idol)              \
    X(ScarecrowHead)     \
    X(Funnel)            \
    X(ExtensionCord)     \
    X(BikeChain)         \
    X(GooseEgg) /* the one with golden speckles */ \
    X(PlainEgg)          \
    X(GoldenEgg)         \
    X(GnomeCode) /* not an item */ \
    X(Cloak)             \
    X(Beans)
#define BRAMBLE_ENUMERATOR(name) name,
#define BRAMBLE_NAME_OF(name) #name,

enum class Item : int { BRAMBLE_ITEMS(BRAMBLE_ENUMERATOR) };
inline constexpr const char* kItemNames[] = {BRAMBLE_ITEMS(BRAMBLE_NAME_OF)};
constexpr int kItemSlots = static_cast<int>(std::size(kItemNames));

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

// Prop kinds by the number of the picture a prop shows, from 1. What each
// is called and how it answers is a row of the world data (kinds.txt),
// which names it by the same word; these are the names the code uses.
#define BRAMBLE_KINDS(X)          \
    X(Toilet)                     \
    X(Haystack)                   \
    X(GnomeRed)                   \
    X(GnomeYellow)                \
    X(GnomeGreen)                 \
    X(GnomeCyan)                  \
    X(GnomeBlue)                  \
    X(GnomeMagenta)               \
    X(Fridge)                     \
    X(Scarecrow)                  \
    X(Tinman) /* still wearing his funnel */ \
    X(Frog)                       \
    X(ChantingFrog)               \
    X(FrogFacingAway)             \
    X(ChantingFrogFacingAway)     \
    X(MonsterHead)                \
    X(MonsterTail)                \
    X(Chicken) /* on her plaque */ \
    X(PlainEgg)                   \
    X(EmptyBasket)                \
    X(BasketWithEgg) /* the speckled egg laid in */ \
    X(Goose)                      \
    X(Mirror)                     \
    X(BrainTank)                  \
    X(BrainTankWithHead)          \
    X(ScarecrowInPieces)          \
    X(ExtensionCord)              \
    X(Idol)                       \
    X(EmptyStand)                 \
    X(ScarecrowHeadless)          \
    X(TinmanWithoutFunnel)        \
    X(SaunaOven)                  \
    X(SaunaOvenWithFunnel)        \
    X(SpeckledEgg)                \
    X(FridgeLight)                \
    X(Beanstalk)                  \
    X(Leprechaun)                 \
    X(FirstAidBox)                \
    X(ToiletWithPorthole)         \
    X(MonkeyPedalling)            \
    X(Hose) /* the pump's, answers as the monkey */ \
    X(MonkeyWithoutChain)         \
    X(Pump)

enum class Kind : int { None = 0, BRAMBLE_KINDS(BRAMBLE_ENUMERATOR) };
inline constexpr const char* kKindNames[] = {"None", BRAMBLE_KINDS(BRAMBLE_NAME_OF)};

constexpr int Index(Kind kind) { return static_cast<int>(kind); }
// Any number a map can hold as a kind; one the code has no name for is still
// a kind of the data's.
constexpr Kind KindOf(int k) { return k >= 1 && k <= 255 ? static_cast<Kind>(k) : Kind::None; }

// The rooms, in the order of the room data, which names them by these same
// words and holds everything else about them.
#define BRAMBLE_ROOMS(X) \
    X(Bathroom)          \
    X(HaystackMeadow)    \
    X(GnomeGarden)       \
    X(LeprechaunMeadow)  \
    X(FrogMeadow)        \
    X(HouseFront)        \
    X(Kitchen)           \
    X(MirrorRoom)        \
    X(FirstAidMeadow)    \
    X(NestMeadow)        \
    X(SaunaHut)          \
    X(PumpSwamp)         \
    X(RoadSwamp)         \
    X(HouseBack)         \
    X(RoadEnd)           \
    X(Fridge)            \
    X(Sauna)

enum class Room : int { BRAMBLE_ROOMS(BRAMBLE_ENUMERATOR) };
inline constexpr const char* kRoomNames[] = {BRAMBLE_ROOMS(BRAMBLE_NAME_OF)};
constexpr int Index(Room room) { return static_cast<int>(room); }

// The chapters by number; 0 is the opening splash. Their cards are in
// story/chapters.cpp, one for each chapter to the last.
enum Chapter : std::uint8_t { kSplash = 0, kPartOne = 1, kPartTwo = 2, kPartThree = 3, kPartFour = 4, kLastPart = kPartFour };

}  // namespace bramble
