// Reading authored fields from JSON: every kind, and the error text of each kind of mistake.

#include "Engine/Math/Rotation.h"
#include "SceneGraphFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <set>

namespace engine::scene_test {
namespace {

// The underlying type sets the range named in the errors, 0 to 255, though only two values have
// names.
enum class Mood : std::uint8_t { Calm, Angry };

// Has no fields; its id serves as a reference to the wrong type where a Probe is wanted.
struct Spinner : Component {};

// A plain record authored inside a component.
struct Leg {
    std::string name;
    // A default other than zero shows whether a left-out field kept it or was cleared.
    float speed = 1.0f;
    Probe* probe = nullptr;
    // The parameter is `auto` because a record is not a component and its field list need not be a
    // FieldList of one.
    static void DescribeFields(auto& fields) {
        fields.Field("name", &Leg::name).Field("speed", &Leg::speed).Field("probe", &Leg::probe);
    }
};

// One member of every kind a component may author.
struct Fields : Component {
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    double precise = 0.0;
    std::string text;
    Mood mood = Mood::Calm;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 color{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    AssetKey prefab;
    GameObject* object = nullptr;
    Transform* anchor = nullptr;
    Probe* probe = nullptr;
    std::vector<int> counts;
    // A list of lists, so that the element reader is used inside itself and error positions chain,
    // as in "[1][1]".
    std::vector<std::vector<float>> grid;
    std::vector<Probe*> probes;
    std::vector<Leg> legs;

    static void DescribeFields(FieldList<Fields>& fields) {
        fields.Field("flag", &Fields::flag)
            .Field("count", &Fields::count)
            .Field("speed", &Fields::speed)
            .Field("precise", &Fields::precise)
            .Field("text", &Fields::text)
            .Field("mood", &Fields::mood)
            .Field("size", &Fields::size)
            .Field("offset", &Fields::offset)
            .Field("color", &Fields::color)
            .Field("turn", &Fields::turn)
            .Field("prefab", &Fields::prefab)
            .Field("object", &Fields::object)
            .Field("anchor", &Fields::anchor)
            .Field("probe", &Fields::probe)
            .Field("counts", &Fields::counts)
            .Field("grid", &Fields::grid)
            .Field("probes", &Fields::probes)
            .Field("legs", &Fields::legs);
    }
};

// The local ids of a pretend file.
class FakeResolver : public ReferenceResolver {
public:
    // Returns a reference, so an unknown id can only be reported by throwing, which ends the read.
    GameObject& ResolveObject(std::string_view id) override {
        const auto found = objects.find(id);
        if (found == objects.end()) {
            throw FieldError(fmt::format("unknown id '{}'", id));
        }
        return *found->second;
    }
    // Component ids are tried first. Null means that the id belongs to an object, and the field
    // reader then looks on that object for what it needs.
    Component* ResolveComponentId(std::string_view id) override {
        if (const auto found = components.find(id); found != components.end()) {
            return found->second;
        }
        // Called only for its exception: an id that is neither a component nor an object must not
        // pass as an object.
        ResolveObject(id);
        return nullptr;
    }
    void CheckAssetKey(std::string_view key) override {
        if (!assets.contains(key)) {
            throw FieldError(fmt::format("no asset '{}'", key));
        }
    }

    // std::less<> lets the maps be searched with a string_view without building a string first.
    std::map<std::string, GameObject*, std::less<>> objects;
    std::map<std::string, Component*, std::less<>> components;
    std::set<std::string, std::less<>> assets{"prefabs/Cube"};
};

class FieldCodecs : public SceneGraphFixture {
protected:
    // The objects, `fields` and `resolver` are member initialisers, so they all exist before this
    // body runs and fills in the ids.
    FieldCodecs() {
        registry.Register<Fields>("Fields");
        registry.Register<Spinner>("Spinner");
        probed.AddComponent<Probe>("first");
        probed.AddComponent<Probe>("second");
        probed.GetComponents(probes);
        resolver.objects = {{"bare", &bare}, {"probed", &probed}};
        // "probeComponent" names the second Probe, so a reference by component id can be told from
        // one by object id, which gives the first.
        resolver.components = {{"probeComponent", probes[1]},
                               {"spinner", &bare.AddComponent<Spinner>()}};
    }

    /// Reads `json` into the field named `field` of `fields`.
    void Read(std::string_view field, std::string_view json) {
        const FieldInfo* info = registry.Find("Fields")->FindField(field);
        // A fatal assertion leaves only this helper; the calling test goes on after it.
        ASSERT_NE(info, nullptr) << field;
        // Text that is not valid JSON would throw the parser's own exception and not a FieldError,
        // so even the mistaken cases must be well-formed JSON.
        info->read(fields, nlohmann::json::parse(json), resolver);
    }

    GameObject& bare = graph.CreateDetached("Bare");
    GameObject& probed = graph.CreateDetached("Probed");
    std::vector<Probe*> probes;
    Fields& fields = graph.CreateDetached("Holder").AddComponent<Fields>();
    FakeResolver resolver;
};

TEST_F(FieldCodecs, ReadsEveryKind) {
    Read("flag", "true");
    // A number written with a fraction part is still an integer if it is whole; 2.5 is refused
    // further down.
    Read("count", "3.0");
    Read("speed", "2");
    Read("precise", "0.1");
    Read("text", R"("hi")");
    // Enums are authored by number, so 1 is Angry.
    Read("mood", "1");
    Read("size", "[1, 2]");
    Read("offset", "[1, 2, 3]");
    Read("color", "[0.5, 0.25, 0, 1]");
    Read("prefab", R"("prefabs/Cube")");
    Read("counts", "[1, -2, 3]");
    Read("grid", "[[1], [2, 3]]");
    EXPECT_TRUE(fields.flag);
    EXPECT_EQ(fields.count, 3);
    EXPECT_EQ(fields.speed, 2.0f);
    // Exact equality holds only if the value never passed through a float, which would give about
    // 0.1000000015.
    EXPECT_EQ(fields.precise, 0.1);
    EXPECT_EQ(fields.text, "hi");
    EXPECT_EQ(fields.mood, Mood::Angry);
    EXPECT_EQ(fields.size, glm::vec2(1, 2));
    EXPECT_EQ(fields.offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(fields.color, glm::vec4(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(fields.prefab.key, "prefabs/Cube");
    EXPECT_EQ(fields.counts, (std::vector<int>{1, -2, 3}));
    EXPECT_EQ(fields.grid, (std::vector<std::vector<float>>{{1}, {2, 3}}));

    // Three numbers are Euler angles in degrees, four are a quaternion. A dot product of 1 between
    // unit quaternions means the same rotation.
    Read("turn", "[0, 90, 0]");
    EXPECT_NEAR(glm::dot(fields.turn, QuatFromEulerDegrees({0, 90, 0})), 1.0f, 1e-5f);
    // Length 2 is divided out, giving w = 1. glm's constructor takes w first, so the expected
    // value is written in another order than the JSON.
    Read("turn", "[0, 0, 0, 2]");  // x, y, z, w, normalised
    EXPECT_EQ(fields.turn, glm::quat(1, 0, 0, 0));
    // Null clears the key that was read above.
    Read("prefab", "null");
    EXPECT_TRUE(fields.prefab.empty());
}

TEST_F(FieldCodecs, ReadsReferencesByObjectOrComponentId) {
    Read("object", R"({"ref": "bare"})");
    // The same object id fills a Transform field with that object's transform.
    Read("anchor", R"({"ref": "bare"})");
    EXPECT_EQ(fields.object, &bare);
    EXPECT_EQ(fields.anchor, &bare.transform());

    Read("probe", R"({"ref": "probed"})");  // an object id: its first Probe
    EXPECT_EQ(fields.probe, probes[0]);
    Read("probe", R"({"ref": "probeComponent"})");
    EXPECT_EQ(fields.probe, probes[1]);
    // A null element keeps its place in the list, so the other entries do not shift.
    Read("probes", R"([null, {"ref": "probed"}])");
    EXPECT_EQ(fields.probes, (std::vector<Probe*>{nullptr, probes[0]}));
    Read("probe", "null");
    EXPECT_EQ(fields.probe, nullptr);
}

TEST_F(FieldCodecs, MistakesSayWhatWasExpectedAndWhatWasFound) {
    // The errors quote the number as it was written, so the range is checked before narrowing: 300
    // forced into a byte would become 44 and look valid. A mistake inside a list starts with its
    // index, and one inside a record also with the field's name.
    const struct {
        const char* field;
        const char* json;
        const char* error;
    } cases[] = {
        {"flag", "1", "expected a boolean, got a number"},
        {"count", R"("3")", "expected an integer, got a string"},
        {"count", "2.5", "expected an integer, got 2.5"},
        {"count", "3000000000",
         "expected an integer from -2147483648 to 2147483647, got 3000000000"},
        {"mood", "300", "expected an integer from 0 to 255, got 300"},
        {"mood", "-1", "expected an integer from 0 to 255, got -1"},
        {"speed", R"("fast")", "expected a number, got a string"},
        {"speed", "1e39", "expected a number within float range, got 1e+39"},
        {"precise", "null", "expected a number, got null"},
        {"text", "5", "expected a string, got a number"},
        {"size", "{}", "expected an array of 2 numbers, got an object"},
        {"offset", "[1, 2]", "expected an array of 3 numbers, got an array of 2"},
        {"offset", "[]", "expected an array of 3 numbers, got an empty array"},
        {"offset", R"([1, "a", 3])", "[1]: expected a number, got a string"},
        {"turn", "[1, 2]",
         "expected an array of 3 Euler angles in degrees or 4 numbers x, y, z, w, got an array "
         "of 2"},
        {"turn", "[0, 0, 0, 0]", "expected a rotation, got a quaternion of length 0"},
        {"prefab", "7", "expected an asset key (a string), got a number"},
        {"prefab", R"("prefabs/Missing")", "no asset 'prefabs/Missing'"},
        {"object", R"("bare")", R"(expected a reference {"ref": "<id>"} or null, got a string)"},
        {"object", R"({"ref": 3})",
         R"(expected a reference {"ref": "<id>"} or null, got an object)"},
        {"object", R"({"ref": "spinner"})",
         "expected an object reference, 'spinner' is a component"},
        {"anchor", R"({"ref": "nobody"})", "unknown id 'nobody'"},
        {"probe", R"({"ref": "spinner"})", "expected a Probe reference, 'spinner' is a Spinner"},
        {"probe", R"({"ref": "bare"})", "expected a Probe reference, object 'bare' has no Probe"},
        {"counts", "5", "expected an array, got a number"},
        {"counts", "[1, 2, 2.5]", "[2]: expected an integer, got 2.5"},
        {"grid", R"([[1], [2, "x"]])", "[1][1]: expected a number, got a string"},
        {"probes", R"([null, {"ref": "bare"}])",
         "[1]: expected a Probe reference, object 'bare' has no Probe"},
        {"legs", "[5]", "[0]: expected an object, got a number"},
        {"legs", R"([{"name": "left", "sped": 2}])", R"([0]: unknown field "sped")"},
        {"legs", R"([{}, {"speed": "fast"}])", "[1]: speed: expected a number, got a string"},
    };
    for (const auto& c : cases) {
        // Names the field and its JSON in a failure, since all cases share the same assertions.
        SCOPED_TRACE(testing::Message() << c.field << " = " << c.json);
        try {
            // All cases read into the same component; each is expected to fail, so their order
            // does not matter.
            Read(c.field, c.json);
            ADD_FAILURE() << "no error";
        } catch (const FieldError& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
}

TEST_F(FieldCodecs, RecordsReadTheirFieldsAndKeepTheDefaultsOfTheRest) {
    // Each record leaves out different fields, so values of the first would show up in the second
    // if they were carried over.
    Read("legs", R"([{"name": "left", "probe": {"ref": "probed"}}, {"speed": 2.5}])");
    ASSERT_EQ(fields.legs.size(), 2u);
    EXPECT_EQ(fields.legs[0].name, "left");
    EXPECT_FLOAT_EQ(fields.legs[0].speed, 1.0f);
    EXPECT_EQ(fields.legs[0].probe, probes[0]);
    // The second record starts from Leg's own defaults, not from the record before it.
    EXPECT_EQ(fields.legs[1].name, "");
    EXPECT_FLOAT_EQ(fields.legs[1].speed, 2.5f);
    EXPECT_EQ(fields.legs[1].probe, nullptr);
}

TEST_F(FieldCodecs, AFailedReadLeavesTheMemberAsItWas) {
    Read("counts", "[4, 5]");
    Read("offset", "[1, 2, 3]");
    // The bad element comes after good ones, so a reader that wrote straight into the member would
    // leave a 6 in the list, or two 9s in the vector. The value has to be complete before it is
    // assigned.
    EXPECT_THROW(Read("counts", "[6, true]"), FieldError);
    EXPECT_THROW(Read("offset", "[9, 9, null]"), FieldError);
    EXPECT_EQ(fields.counts, (std::vector<int>{4, 5}));
    EXPECT_EQ(fields.offset, glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace engine::scene_test
