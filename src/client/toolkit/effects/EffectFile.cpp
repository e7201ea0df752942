/*
 * Reads the JSON text of an effect into a copy of a blank template. `Fields` hands out each key
 * once and removes it, with an overload of `Convert` chosen by the type of the target. Whatever is
 * left at the end was not understood and throws, so each object must have all its keys taken
 * before `ExpectNoMore`. Emitters and the trail are objects of their own and are checked in the
 * same way.
 */
#include "client/toolkit/effects/EffectFile.h"

#include "client/toolkit/bloom/MainCameraBloomAddon.h"
#include "client/toolkit/catalogues/InGameSprites.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/render/Sprite.h"

#include <nlohmann/json.hpp>

namespace vexa {
namespace {

using Json = nlohmann::json;

constexpr std::pair<std::string_view, int> Layers[] = {
    {"Background", SortingLayerIds::Background},   {"Default", SortingLayerIds::Default},
    {"BackVisuals", SortingLayerIds::BackVisuals}, {"Entities", SortingLayerIds::Entities},
    {"Visuals", SortingLayerIds::Visuals},         {"HealthBar", SortingLayerIds::HealthBar},
    {"UILayer", SortingLayerIds::UILayer}};

constexpr std::pair<std::string_view, ParticleSpace> Spaces[] = {
    {"local", ParticleSpace::Local}, {"world", ParticleSpace::World}, {"upright", ParticleSpace::Upright}};

// Serves the types that the JSON library converts itself. An overload for another type must be
// declared above the templates that call `Convert`, or they will not find it.
template <class Value>
void Convert(const Json& json, Value& value) {
    json.get_to(value);
}

void Convert(const Json& json, Vec2& value) {
    value = {json.at(0).get<float>(), json.at(1).get<float>()};
}

void Convert(const Json& json, Spread& value) {
    // A pair such as [1, 3] gives both ends, and a single number gives a spread made of that
    // number alone.
    value = json.is_array() ? Spread{json.at(0), json.at(1)} : Spread{json.get<float>()};
}

void Convert(const Json& json, Color& value) {
    const std::optional<Color> color = Color::Parse(json.get<std::string>());
    if (!color) throw std::runtime_error(json.dump() + " is not a colour");
    value = *color;
}

template <class Value>
void Convert(const Json& json, std::vector<Value>& values) {
    // Clearing first makes a list replace the values that were there. A bare value counts as a
    // list of one, since iterating over a JSON scalar visits the scalar itself.
    values.clear();
    for (const Json& entry : json) Convert(entry, values.emplace_back());
    if (values.empty()) throw std::runtime_error("a list is empty");
}

/// Takes the fields out of an object one by one, so that those which nobody wanted are left over.
class Fields {
public:
    explicit Fields(Json object) : _object(std::move(object)) {}

    template <class Value>
    bool Take(const char* key, Value& value) {
        // A missing key leaves `value` as it was, which is how defaults survive; the result tells
        // the two cases apart. `contains` is also false for anything but an object, so a number in
        // place of one stays whole and fails in `ExpectNoMore`.
        if (!_object.contains(key)) return false;
        Convert(_object[key], value);
        _object.erase(key);
        return true;
    }

    template <class Value, size_t Count>
    void Take(const char* key, Value& value, const std::pair<std::string_view, Value> (&choices)[Count]) {
        std::string name;
        if (!Take(key, name)) return;

        const auto choice = std::ranges::find(choices, name, &std::pair<std::string_view, Value>::first);
        if (choice == std::end(choices)) throw std::runtime_error(name + " is not a " + key);
        value = choice->second;
    }

    void ExpectNoMore() const {
        if (!_object.empty()) throw std::runtime_error("unknown keys in " + _object.dump());
    }

private:
    Json _object;
};

EmitterStyle ReadEmitter(Fields fields, const InGameSprites& sprites) {
    EmitterStyle style;
    std::string sprite;
    fields.Take("sprite", sprite);
    // The style only points at the sprite, so the catalogue must outlive it.
    style.Picture = &sprites.GetSprite(sprite);
    fields.Take("space", style.Space, Spaces);

    fields.Take("delay", style.Delay);
    const bool hasRate = fields.Take("rate", style.Rate);
    // `Take` stands first so that "burst" is removed even when there is a rate; the other way
    // round, an emitter with both would fail as having an unknown key. With neither, one particle
    // is emitted.
    if (!fields.Take("burst", style.Burst) && !hasRate) style.Burst = 1;
    // Only a rate without a duration loops: a rate of 20 alone goes on, while with a duration of 2
    // it does not. "duration" is taken first for the same reason as "burst".
    style.Loops = !fields.Take("duration", style.Duration) && hasRate;
    fields.Take("life", style.Lifetime);

    fields.Take("center", style.Center);
    fields.Take("box", style.Box);
    fields.Take("radius", style.Radius);
    fields.Take("heading", style.Heading);
    fields.Take("even", style.IsEven);

    fields.Take("speed", style.Speed);
    fields.Take("drag", style.Drag);
    fields.Take("gravity", style.Gravity);
    fields.Take("orbit", style.Orbit);
    fields.Take("rotation", style.Rotation);
    fields.Take("spin", style.Spin);
    fields.Take("faces", style.FacesHeading);

    fields.Take("size", style.Size);
    fields.Take("stretch", style.Stretch);
    fields.Take("scale", style.Scales);
    fields.Take("alpha", style.Alphas);
    fields.Take("color", style.Colors);
    fields.Take("glow", style.Glow);

    fields.ExpectNoMore();
    return style;
}

TrailStyle ReadTrail(Fields fields) {
    TrailStyle style;
    fields.Take("life", style.Lifetime);
    fields.Take("headWidth", style.HeadWidth);
    fields.Take("tailWidth", style.TailWidth);
    fields.Take("headColor", style.HeadColor);
    fields.Take("tailColor", style.TailColor);
    fields.ExpectNoMore();
    return style;
}

} // namespace

EffectFile ReadEffectFile(std::string_view text, const EffectTemplate& blank, AssetLoader& assets) {
    Fields fields(Json::parse(text));
    EffectFile file{"", blank};
    EffectTemplate& look = file.Look;

    fields.Take("kind", file.Kind);
    fields.Take("layer", look.Layer, Layers);
    fields.Take("order", look.Order);
    bool blooms = false;
    fields.Take("bloom", blooms);
    // Replaces the blank's mask, so that even a file without "bloom" is drawn under the default
    // mask.
    look.Mask = Renderer::DefaultMask | (blooms ? MainCameraBloomAddon::GlowMask : 0);

    std::vector<Json> emitters;
    fields.Take("emitters", emitters);
    // These are added after any emitters that the blank already has.
    for (const Json& emitter : emitters) look.Emitters.push_back(ReadEmitter(Fields(emitter), look.Sprites));
    fields.Take("endsItself", look.StopOnParticleCompleted);

    // The trail starts from a new `TrailStyle`, so keys missing inside "trail" get that type's
    // defaults and not the blank's values.
    if (Json trail; fields.Take("trail", trail)) look.Trail = ReadTrail(Fields(trail));

    if (std::string pattern; fields.Take("pattern", pattern)) look.Pattern = assets.LoadPicture(pattern).Page;
    fields.Take("patternScale", look.PatternScale);
    fields.Take("color0", look.Color0);
    fields.Take("color1", look.Color1);

    fields.ExpectNoMore();
    return file;
}

} // namespace vexa
