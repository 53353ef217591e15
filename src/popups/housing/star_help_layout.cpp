/*
 * Lays out the star popup as three rows, each showing a cause, arrows and an effect, and defines
 * the film that brings them to life. The animator calls one pose function with the film's
 * progress, which shares it out among the rows. Each pose is worked out from the time alone, so
 * jumping to the end gives the finished picture.
 */
#include "framework/kit/kit.h"
#include "popups/housing/star_help.h"

namespace Common::Popup {

using namespace engine;

namespace {

// One thing leads to another.
struct Lesson {
    const char* textKey;
    const char* cause;
    const char* effect;
};
constexpr Lesson lessons[] = {
    {"StarHelpPlay", "ui/tile_rondabel", "icons/coin_pile_large"},
    {"StarHelpFurnish", "icons/armchair", "icons/star"},
    {"StarHelpUnlock", "icons/star", "ui/tile_quorzel"},
};
constexpr int lessonCount = std::size(lessons);

struct LessonParts {
    Object *row, *cause, *glow, *effect;
    std::array<Object*, 3> arrows;
};

LessonParts AddLesson(Object& panel, const Lesson& lesson, float y) {
    LessonParts parts{.row = &kit::Well(panel, {.at = {0, y}, .size = {540, 204}}).Child("Lesson")};
    parts.cause = kit::Icon(*parts.row, lesson.cause, {.at = {-150, 26}, .size = {120, 120}}).object;
    parts.glow = kit::Icon(*parts.row, "ui/glow", {.at = {150, 26}, .size = {190, 190}}).object;
    parts.effect = kit::Icon(*parts.row, lesson.effect, {.at = {150, 26}, .size = {130, 120}}).object;
    for (int i = 0; i < std::ssize(parts.arrows); ++i) {
        // The arrows stand at -36, 0 and 36 and touch each other, filling -54 to 54 between the
        // cause, which ends at -90, and the effect, which begins at 85.
        Image& arrow = kit::Icon(*parts.row, "house/arrow", {.at = {36.f * (i - 1), 26}, .size = {36, 46}});
        arrow.color = kit::coral;
        parts.arrows[i] = arrow.object;
    }
    kit::Label(*parts.row, Localize(lesson.textKey), {.at = {0, -66}, .size = {500, 40}}, kit::bodyText.Sized(28));
    return parts;
}

// `t` runs from 0 to 1 over the lesson's share of the film.
void PoseLesson(const LessonParts& parts, float t) {
    // Gives the progress of one step, held at 0 before it and at 1 after it. For a step from 0.48
    // with length 0.06, t = 0.51 gives 0.5 and t = 0.9 gives 1.
    const auto phase = [t](float from, float length) { return glm::clamp((t - from) / length, 0.f, 1.f); };
    // A waiting row stays faintly visible at a quarter of its opacity.
    parts.row->opacity = glm::mix(0.25f, 1.f, phase(0, 0.1f));
    parts.cause->SetScale(glm::mix(0.7f, 1.f, Eased(Ease::OutBack, phase(0, 0.15f))));
    // The arrows start at 0.18, 0.27 and 0.36, and the last is full at 0.44, just before the
    // effect appears at 0.48.
    for (int i = 0; i < std::ssize(parts.arrows); ++i) parts.arrows[i]->opacity = phase(0.18f + 0.09f * i, 0.08f);
    parts.glow->opacity = parts.effect->opacity = phase(0.48f, 0.06f);
    parts.effect->SetScale(glm::mix(0.3f, 1.f, Eased(Ease::OutElastic, phase(0.48f, 0.45f))));
}

} // namespace

void LayOutStarHelp(Object& root) {
    auto& popup = root.Add<PopupStar>();
    Object& panel =
        kit::Dialog(root, {Localize("StarHelpTitle"), {630, 900}, {0, -30}, kit::RibbonHue::Coral, kit::Peeker::Bear});
    std::array<LessonParts, lessonCount> rows;
    // The rows sit at 268, 50 and -168; being 204 high, they leave gaps of 14.
    for (int i = 0; i < lessonCount; ++i) rows[i] = AddLesson(panel, lessons[i], 268 - 218.f * i);
    // The rows are captured by value because the animator calls this after the local array is
    // gone. Halfway through the film they get 1.5, 0.5 and -0.5: the first is finished, the second
    // is in the middle and the third still waits.
    const auto pose = [rows](Object&, float t) {
        for (int i = 0; i < lessonCount; ++i) PoseLesson(rows[i], t * lessonCount - i);
    };
    popup.ani = panel.Add<Animator>().Define(PopupStar::film, {.seconds = PopupStar::filmSeconds, .pose = pose});

    Button& button = kit::TextButton(panel, Localize("StarHelpSkip"), {.at = {0, -352}, .size = {360, 108}});
    button.Bind("TouchClose", popup, &PopupStar::TouchClose);
    // EndFilm rewrites this label once the button closes instead of skipping.
    popup.tButton = button.object->GetInChildren<Text>(true);
}

} // namespace Common::Popup
