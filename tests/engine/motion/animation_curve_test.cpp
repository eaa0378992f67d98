/*
 * Reads curves through the field codec, by asset name and from inline JSON keys, and evaluates
 * them between and outside their keys.
 */
#include <gtest/gtest.h>

#include "engine/motion/animation_curve.h"
#include "engine/scene/asset_index.h"

namespace engine::testing {
namespace {

TEST(AnimationCurves, ReadFromAnAssetOrFromKeysInContent) {
  // A key is time, value and the slopes in and out; zero slopes ease at both ends.
  const CurveData asset{{{0, 0, 0, 0}, {1, 10, 0, 0}}};
  AssetIndex assets;
  assets.Add<CurveData>("test", "grow", &asset);
  FieldReadContext ctx;
  ctx.assets = &assets;

  AnimationCurve named, inline_keys, bad;
  ASSERT_TRUE(FieldCodec<AnimationCurve>::Read("grow", named, ctx)) << ctx.error;
  ASSERT_TRUE(FieldCodec<AnimationCurve>::Read(
      nlohmann::json::parse("[[1, 4, 2, 2], [0, 2, 2, 2]]"), inline_keys, ctx))
      << ctx.error;
  EXPECT_FALSE(FieldCodec<AnimationCurve>::Read("shrink", bad, ctx));
  EXPECT_NE(ctx.error.find("shrink"), std::string::npos);

  EXPECT_NEAR(named.Evaluate(0.5f), 5.0f, 1e-5f);
  // Flat slopes at a quarter give 10 x (3 x 0.0625 - 2 x 0.015625) = 1.5625, where a straight line
  // would give 2.5.
  EXPECT_NEAR(named.Evaluate(0.25f), 1.5625f, 1e-5f);
  EXPECT_EQ(named.Evaluate(-1), 0.0f);  // held outside the keys
  EXPECT_EQ(named.Evaluate(9), 10.0f);
  EXPECT_NEAR(inline_keys.Evaluate(0.25f), 2.5f, 1e-5f);  // keys sorted, straight tangents
  // The line runs from (0, 1) to (2, 0).
  EXPECT_NEAR(AnimationCurve::Linear(0, 1, 2, 0).Evaluate(0.5f), 0.75f, 1e-5f);
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
}

}  // namespace
}  // namespace engine::testing
