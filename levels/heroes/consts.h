/*
 * Supplies fixed text to code that must agree on a name with data or with other code. Both structs
 * hold only compile-time constants, so they have no state, no order of calls and need no instance.
 * A misspelt constant name fails to compile, while a wrong value compiles and simply doesn't
 * match. Change a value only together with whatever uses the same text.
 */
#pragma once
// Names shared by the interaction and hero code: actor names, aliases and action ids (`Consts`),
// and the hero animator's parameter and trigger names (`AnimationConsts`). Animator names are
// case-sensitive and kept exactly, the trailing blank of IsVorboFallingStarted included.
#include <string_view>

namespace Tamblin::Levels::Characters {

// Static constexpr members are implicitly inline, so many source files can include this header
// without a separate definition.
struct Consts {
    // The value doesn't contain the word Vorbo: the three heroes share the prefix
    // actor_character_, while the user's actor below has only actor_.
    static constexpr std::string_view VorboZinni = "actor_character_zinni";
    static constexpr std::string_view VorboPibbo = "actor_character_pibbo";
    static constexpr std::string_view VorboBunjo = "actor_character_bunjo";
    static constexpr std::string_view User = "actor_user";
    static constexpr std::string_view BB_dto = "BB_dto";
    // This value and the next mix capitals with an underscore. Comparing string views is exact, so
    // "virtualoverlap_target" would not be equal.
    static constexpr std::string_view VirtualOverlap_target = "virtualOverlap_target";
    static constexpr std::string_view PickAVorbo_selectedCharacter = "pickAVorbo_selectedCharacter";
    static constexpr std::string_view CharacterRocketAnimationAddon =
        "CharacterRocketAnimationAddon";
    static constexpr std::string_view AliasGoer = "goer";
    static constexpr std::string_view AliasTargetable = "targetable";
    static constexpr std::string_view CameraGroupDefault = "default";
    // The ids from here on come in plain and "on" forms that are separate values: "tap" and
    // "onTap" never compare equal, nor do "drag" and "onDragged".
    static constexpr std::string_view ActionDrag = "drag";
    static constexpr std::string_view ActionCapture = "capture";
    static constexpr std::string_view ActionGoTo = "goTo";
    static constexpr std::string_view ActionOnCaptured = "onCaptured";
    static constexpr std::string_view ActionOnDragged = "onDragged";
    static constexpr std::string_view ActionOnTap = "onTap";
    static constexpr std::string_view ActionTap = "tap";
};

// The constants give only the text, not whether it names a float, a flag or a trigger. Check the
// animator content before choosing the call that uses one.
struct AnimationConsts {
    static constexpr std::string_view RunSpeedFactor = "runSpeedFactor";
    static constexpr std::string_view RunSpeedMultiplier = "runSpeedMultiplier";
    // The value has an underscore that the constant's name lacks, so it can't be derived from the
    // identifier; the vertical one follows the same pattern.
    static constexpr std::string_view HeadRotationHorizontal = "headRotation_horizontal";
    static constexpr std::string_view HeadRotationVertical = "headRotation_vertical";
    static constexpr std::string_view IsGrounded = "isGrounded";
    static constexpr std::string_view IsMoving = "isMoving";
    static constexpr std::string_view IsCleaning = "isCleaning";
    static constexpr std::string_view IsDancing = "isDancing";
    static constexpr std::string_view IsAirCarrying = "isAirCarrying";
    static constexpr std::string_view IsPulling = "isPulling";
    static constexpr std::string_view IsStretchyArmsPulling = "isStretchyArmsPulling";
    static constexpr std::string_view IsPibboSkating = "isPibboSkating";
    static constexpr std::string_view IsVorboPickedUpStarted = "isVorboPickedUpStarted";
    static constexpr std::string_view IsVorboPickedUpFalling = "isVorboPickedUpFalling";
    static constexpr std::string_view IsVorboPickedUpLooping = "isVorboPickedUpLooping";
    // With its blank the value has 22 characters. Text trimmed to 21 is a different name and would
    // not match, so keep editors and helper code from stripping it.
    static constexpr std::string_view IsVorboFallingStarted = "isVorboFallingStarted ";
    static constexpr std::string_view IsBeingDragged = "isBeingDragged";
    static constexpr std::string_view IsForcedGrounded = "isForcedGrounded";
    static constexpr std::string_view IsFlyGrab = "isFlyGrab";
    static constexpr std::string_view IsZinniFlyingIdle = "isZinniFlyingIdle";
    static constexpr std::string_view IsZinniFlyingLooping = "isZinniFlyingLooping";
    // The six instrument states begin with a capital "Is", while names such as "isDancing" begin
    // with a small letter. Making them uniform here alone would break the match.
    static constexpr std::string_view IsDrumsIdle = "IsDrumsIdle";
    static constexpr std::string_view IsDrumsPlaying = "IsDrumsPlaying";
    static constexpr std::string_view IsGuitarIdle = "IsGuitarIdle";
    static constexpr std::string_view IsGuitarPlaying = "IsGuitarPlaying";
    static constexpr std::string_view IsKeyboardIdle = "IsKeyboardIdle";
    static constexpr std::string_view IsKeyboardPlaying = "IsKeyboardPlaying";
    static constexpr std::string_view DrumsOnTouch = "DrumsOnTouch";
    static constexpr std::string_view GuitarOnTouch = "GuitarOnTouch";
    static constexpr std::string_view KeyboardOnTouch = "KeyboardOnTouch";
    static constexpr std::string_view ZinniFlower = "ZinniFlower";
    static constexpr std::string_view ZinniSmash = "ZinniSmash";
    static constexpr std::string_view Throw = "Throw";
    static constexpr std::string_view Celebrate = "Celebrate";
    static constexpr std::string_view Wave = "Wave";
    static constexpr std::string_view HeroPose = "HeroPose";
    static constexpr std::string_view PortalFall = "PortalFall";
    static constexpr std::string_view Surprise = "Surprise";
    static constexpr std::string_view Negative = "Negative";
    static constexpr std::string_view PullStart = "PullStart";
    static constexpr std::string_view PullTry = "PullTry";
    static constexpr std::string_view PullComplete = "PullComplete";
    static constexpr std::string_view PullFidget = "PullFidget";
    static constexpr std::string_view PushButton = "PushButton";
    static constexpr std::string_view PickUpLight = "PickUpLight";
    static constexpr std::string_view PickUpMedium = "PickUpMedium";
    static constexpr std::string_view PickUpHeavy = "PickUpHeavy";
    // The value of the next constant, "isHolding", is the beginning of this one. Compare whole
    // names, since a prefix test would take one for the other.
    static constexpr std::string_view IsHoldingRightArm = "isHoldingRightArm";
    static constexpr std::string_view IsHolding = "isHolding";
    static constexpr std::string_view HoseStart = "HoseStart";
    static constexpr std::string_view IsHosing = "isHosing";
    static constexpr std::string_view JumpStart = "JumpStart";
    static constexpr std::string_view JumpLand = "JumpLand";
    static constexpr std::string_view StretchyArmsGrab = "StretchyArmsGrab";
    static constexpr std::string_view CleaningStart = "CleaningStart";
    static constexpr std::string_view ShowObject = "ShowObject";
    static constexpr std::string_view Laugh = "Laugh";
    static constexpr std::string_view BunjoSprings = "BunjoSprings";
    static constexpr std::string_view PibboConfetti = "PibboConfetti";
    static constexpr std::string_view PibboBubbles = "PibboBubbles";
    static constexpr std::string_view PibboThrowUpward = "PibboThrowUpward";
    static constexpr std::string_view PibboCrayon = "PibboCrayon";
    static constexpr std::string_view PibboLaser = "PibboLaser";
    // The V2 exists only in the constant's name; the value is plain "PibboOpenDoor".
    static constexpr std::string_view PibboOpenDoorV2 = "PibboOpenDoor";
    // Here the value differs more: it starts with "is", ends in "Middle" and has no V2. Search
    // content for the value, not for the identifier.
    static constexpr std::string_view PibboHoldDoorOpenV2 = "isPibboHoldDoorOpenMiddle";
    // The value says "Hold" where the constant says "Holding", so it is easily mistyped when
    // written by hand.
    static constexpr std::string_view IsHoldingDoorOpen = "isHoldDoorOpen";
    static constexpr std::string_view BunjoHandyHammerHand = "BunjoHandyHammerHand";
    static constexpr std::string_view BunjoEatCookie = "BunjoEatCookie";
    static constexpr std::string_view SmallCheer = "SmallCheer";
    static constexpr std::string_view MediumCheer = "MediumCheer";
    static constexpr std::string_view BigCheer = "BigCheer";
    static constexpr std::string_view SpecialTap = "SpecialTap";
    static constexpr std::string_view MouthSpeaking = "MouthSpeaking";
    static constexpr std::string_view StuckInSlime = "StuckInSlime";
    static constexpr std::string_view SlimeGrab = "SlimeGrab";
    static constexpr std::string_view SlimePull = "SlimePull";
    static constexpr std::string_view CallForHelp = "CallForHelp";
    static constexpr std::string_view IsLost = "isLost";
    static constexpr std::string_view IsSitting = "isSitting";
    static constexpr std::string_view CarWave = "CarWave";
    // Only the constant mentions a tree; the value is the bare word "wobble", in small letters.
    static constexpr std::string_view TreeWobble = "wobble";
    static constexpr std::string_view IsSad = "isSad";
    // The word order is swapped between constant and value: DoorOpenHalf stands for
    // "OpenDoorHalf", and the next line does the same. CloseDoor keeps its order.
    static constexpr std::string_view DoorOpenHalf = "OpenDoorHalf";
    static constexpr std::string_view DoorOpenFull = "OpenDoorFull";
    static constexpr std::string_view CloseDoor = "CloseDoor";
    // This value and the next are all small letters, unlike "Wave" or "Laugh", so "Fly" would be
    // another name.
    static constexpr std::string_view Fly = "fly";
    static constexpr std::string_view Startle = "startle";
};

}  // namespace Tamblin::Levels::Characters
