// Pools: copies made in batches and named by their batch, handed out oldest first, back in line
// when disabled and under the pool at its next frame, particles that hand themselves back, and
// a pool made again after its scene took it away.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/render/ParticleSystem.h"
#include "game/pools/ParticlePool.h"
#include "game/pools/Pool.h"
#include "game/pools/PooledEntity.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

struct PoolTest : testing_support::GameTest {
  PoolTest() : GameTest({.content = testing_support::Content::Own}) {
    // Pools are kept statically, so one from an earlier test could otherwise answer for this
    // test's Bubble.
    Pool::InitPool();
    // A batch of three is the number behind the counts below: one copy out leaves two in line.
    files.Write("templates/Bubble.json", R"({"name": "Bubble", "components": [
      {"type": "PooledEntity", "fields": {"initialPoolSize": 3}}]})");
    // With playOnAwake off, an effect that is emitting was started by the Play call. No batch size
    // is given, and the particle test counts on a single copy.
    files.Write("templates/Puff.json", R"({"name": "Puff", "components": [
      {"type": "ParticlePool", "fields": {"Particle": "Puff", "ParticleDuration": 0.5}},
      {"type": "ParticleSystem", "fields": {"playOnAwake": false}}]})");
    LoadObjects(R"({"name": "Holder"})");
  }
  const Template& Bubble() { return Assets::LoadTemplate("Bubble"); }
  PooledEntity* Take() { return PooledEntity::Get<PooledEntity>(Bubble(), true); }
};

// The copy handed out stays a child of the pool until someone moves it, so there are three
// children but two available.
TEST_F(PoolTest, TheFirstGetMakesABatchAndHandsOutItsFirstCopy) {
  PooledEntity* first = Take();
  ASSERT_NE(first, nullptr);
  Pool& pool = Pool::GetPool(Bubble());
  EXPECT_EQ(pool.name(), "Pool-Bubble");
  EXPECT_EQ(first->name(), "Bubble 0");
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(pool.AvailableCount(), 2u);
  ASSERT_EQ(pool.transform().ChildCount(), 3u);
  EXPECT_EQ(pool.transform().GetChild(2).gameObject().name(), "Bubble 2");
  EXPECT_FALSE(pool.transform().GetChild(1).gameObject().activeSelf());
}

TEST_F(PoolTest, ADisabledCopyIsLastInLineAndMovesUnderThePoolAtItsNextFrame) {
  PooledEntity* first = Take();
  Pool& pool = Pool::GetPool(Bubble());
  // Moved away first, so that its return under the pool can be seen. Disabling puts it back in
  // line at once, 2 + 1 = 3, while the change of parent waits for the next frame.
  first->transform().SetParent(&Find("Holder").transform(), false);
  first->gameObject().SetActive(false);
  EXPECT_EQ(pool.AvailableCount(), 3u);
  EXPECT_EQ(first->transform().Parent(), &Find("Holder").transform()) << "not before the frame";
  Frames(1);
  EXPECT_EQ(first->transform().Parent(), &pool.transform());

  // The line now reads 1, 2, 0, because the returned copy went to its end. Three takes empty it
  // without making a new batch.
  EXPECT_EQ(Take()->name(), "Bubble 1");
  EXPECT_EQ(Take()->name(), "Bubble 2");
  EXPECT_EQ(Take(), first) << "the returned copy came last";
}

// The fourth request finds nobody in line and makes three more: six children, two of them
// available after one is handed out. Two copies are then called Bubble 0, so a name does not
// identify a copy.
TEST_F(PoolTest, AnEmptyPoolGrowsByItsBatchNumberedFromZeroAgain) {
  for (int i = 0; i < 3; ++i) Take();
  Pool& pool = Pool::GetPool(Bubble());
  EXPECT_EQ(pool.AvailableCount(), 0u);
  PooledEntity* fourth = Take();
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->name(), "Bubble 0");
  EXPECT_EQ(pool.AvailableCount(), 2u);
  EXPECT_EQ(pool.transform().ChildCount(), 6u);

  // A warm-up count sets the first batch only; growing keeps the template's own size.
  Pool::InitPool();
  // The count matters only when the request makes the pool. InitPool has dropped the old one, so
  // this call makes another, with 5 copies in place of the template's 3.
  Pool& warm = Pool::GetPool(Bubble(), 5);
  EXPECT_NE(&warm, &pool);
  EXPECT_EQ(warm.AvailableCount(), 5u);
}

// The duration is 0.5 s, and the checks fall at 0.4 s and 0.6 s. Unlike a Bubble, the copy gets
// back in line without being disabled, so being active does not mean being out.
TEST_F(PoolTest, AParticlePlayedWithAutoIsBackInLineWithItsEffectStoppedAfterItsDuration) {
  const Template& puff = Assets::LoadTemplate("Puff");
  ParticlePool* copy = ParticlePool::Play(puff, {1, 2, 3}, 2, true);
  ASSERT_NE(copy, nullptr);
  Pool& pool = Pool::GetPool(puff);
  EXPECT_EQ(pool.AvailableCount(), 0u) << "its one copy is out";
  EXPECT_EQ(copy->transform().LocalPosition(), vec3(1, 2, 3));
  EXPECT_EQ(copy->transform().LocalScale(), vec3(2));
  EXPECT_TRUE(copy->Particle->isEmitting());
  Seconds(0.4f);
  EXPECT_EQ(pool.AvailableCount(), 0u);
  Seconds(0.2f);
  EXPECT_EQ(pool.AvailableCount(), 1u);
  EXPECT_FALSE(copy->Particle->isEmitting());
  EXPECT_TRUE(copy->gameObject().activeSelf()) << "its last particles fade where they are";
  // The same copy comes back, still active, and no second one is made.
  EXPECT_EQ(ParticlePool::Play(puff, {0, 0, 0}, 1, false), copy);
}

TEST_F(PoolTest, APoolGoneWithItsSceneIsMadeAgainOnTheNextRequest) {
  Take();
  // Loading other objects takes away the scene that held the pool. The new request makes a full
  // batch and hands none out, hence three available, and the count of one shows the lost pool is
  // no longer listed.
  LoadObjects(R"({"name": "Elsewhere"})");
  Frames(1);
  Pool& fresh = Pool::GetPool(Bubble());
  EXPECT_EQ(fresh.AvailableCount(), 3u);
  EXPECT_EQ(Pool::PoolCount(), 1u);
}

}  // namespace
