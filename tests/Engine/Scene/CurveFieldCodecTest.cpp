// A curve field read from a scene file, and the one-line error of each kind of bad key.

#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetTestWorld.h"
#include "Engine/Assets/SceneFileReader.h"
#include "Engine/Math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::test {
namespace {

struct CurveHolder : Component {
    AnimationCurve moveCurve;
    static void DescribeFields(FieldList<CurveHolder>& fields) {
        fields.Field("moveCurve", &CurveHolder::moveCurve);
    }
};

class CurveFieldCodec : public AssetTestWorld {
protected:
    // The scene text names the component by this string, so it has to be registered before a read.
    CurveFieldCodec() { registry.Register<CurveHolder>("CurveHolder"); }

    /// Reads a scene whose one object holds a curve field written `curve`.
    std::vector<GameObject*> Read(const std::string& curve) {
        // `curve` is pasted in as raw JSON, not as a quoted string, so a case can put an object or
        // a wrongly shaped array where the list of keys belongs.
        const auto file = folder.Write("scenes/Curve.json", R"({ "objects": [ { "name": "Stack",
            "components": [ { "type": "CurveHolder", "fields": { "moveCurve": )" +
                                                                curve + "} } ] } ] }");
        Open(folder.path());
        SceneFileReader reader({graph, *catalog, *layers, *templates}, file,
                               SceneFileReader::Kind::Scene);
        reader.BuildAll();
        return reader.TakeRoots();
    }

    TempFolder folder;
};

TEST_F(CurveFieldCodec, ReadsKeysWithTheLeftOutPartsZero) {
    // The first key leaves out inTangent, the second both tangents, the third its value and
    // outTangent.
    const std::vector<GameObject*> roots = Read(R"([ { "time": 0, "value": 0, "outTangent": 4 },
        { "time": 0.5, "value": 1 }, { "time": 1, "inTangent": -4 } ])");
    ASSERT_EQ(roots.size(), 1u);
    const AnimationCurve& curve = roots[0]->GetComponent<CurveHolder>()->moveCurve;
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[1].inTangent, 0.0f);
    EXPECT_EQ(curve.keys()[2].value, 0.0f);
    // 0.5 falls exactly on the middle key, so the result is that key's value without rounding.
    EXPECT_EQ(curve.Evaluate(0.5f), 1.0f);
    // The curve leaves 0 with a slope of 4 on its way to 1, so shortly after the start it is
    // already above zero.
    EXPECT_GT(curve.Evaluate(0.1f), 0.0f);
    // The roots come back detached, so the test destroys the object itself.
    graph.DestroyDetached(*roots[0]);
}

TEST_F(CurveFieldCodec, ABadKeyNamesTheFieldAndTheKey) {
    // `error` is only the end of the message; the part shared by all cases is added in the check.
    // Key times must strictly rise, so an equal time is refused as well as an earlier one, and
    // 1e39 is beyond the largest float, about 3.4e38.
    const struct {
        const char* curve;
        const char* error;
    } cases[] = {
        {R"([ { "time": 0.5 }, { "time": 0.5 } ])",
         "[1]: time 0.5 does not come after the previous key's 0.5"},
        {R"([ { "time": 1 }, { "time": 0 } ])",
         "[1]: time 0 does not come after the previous key's 1"},
        {R"([ { "time": 0, "value": 1e39 } ])",
         "[0]: value: expected a number within float range, got 1e+39"},
        {R"({ "time": 0 })", "expected an array, got an object"},
        {"[ [0, 1] ]", "[0]: expected an object, got an array of 2"},
        {R"([ { "time": "0" } ])", "[0]: time: expected a number, got a string"},
        {R"([ { "tme": 0 } ])", "[0]: unknown field \"tme\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve);
        try {
            Read(c.curve);
            ADD_FAILURE() << "no error";
        } catch (const AssetError& error) {
            // The message leads from the file through object, component and field to the key.
            // generic_string gives forward slashes on every platform.
            EXPECT_EQ(error.what(), (folder.path() / "scenes/Curve.json").generic_string() +
                                        ": object \"Stack\", component \"CurveHolder\", field "
                                        "\"moveCurve\": " +
                                        c.error);
        }
    }
}

}  // namespace
}  // namespace engine::test
