// Every file operation of a save fails in turn, once or for good: a later start must find the
// old progress or the new, whole, and never a mix or nothing.
#include <filesystem>

#include "engine/core/files_faulty.h"
#include "save_store_fixture.h"

namespace framework_test {
namespace {

using engine::FileOperation;

struct Progress {
  int level;
  float coins;
  double earned;
  bool sound;
  std::string board;
  int chest;  // a key only the newer progress has; -1 when absent

  bool operator==(const Progress&) const = default;
};

const Progress kOld{3, 1.5f, 10.25, true, "1-2-0", -1};
const Progress kNew{4, 2.5f, 20.5, false, "3-0-0", 7};

void Save(GameFrameWork::UserFileData& store, const Progress& p) {
  store.SetIntForKey("id_2_0", p.level);
  store.SetFloatForKey("id_9_1", p.coins);
  store.SetDoubleForKey("id_30", p.earned);
  store.SetBoolForKey("id_11", p.sound);
  store.SetStringForKey("id_5_0", p.board);
  if (p.chest >= 0) store.SetIntForKey("id_24", p.chest);
}

Progress Load(GameFrameWork::UserFileData& store) {
  return {store.GetIntForKey("id_2_0", 0),     store.GetFloatForKey("id_9_1", 0),
          store.GetDoubleForKey("id_30", 0),   store.GetBoolForKey("id_11", false),
          store.GetStringForKey("id_5_0", ""), store.GetIntForKey("id_24", -1)};
}

std::string Describe(const Progress& p) { return p == kOld ? "old" : p == kNew ? "new" : "a mix"; }

struct FaultCase {
  FileOperation operation;
  int skip;
  int error_number;
};

class SaveStoreFaults : public SaveStoreTest {};

TEST_F(SaveStoreFaults, ARestartFindsTheOldProgressOrTheNewNeverAMix) {
  const FileOperation operations[] = {FileOperation::Write, FileOperation::Sync,
                                      FileOperation::Read,  FileOperation::Rename,
                                      FileOperation::Copy,  FileOperation::Delete};
  std::vector<FaultCase> cases;
  for (FileOperation op : operations) {
    for (int skip : {0, 1, 2}) cases.push_back({op, skip, EIO});
  }
  cases.push_back({FileOperation::Write, 0, ENOSPC});
  cases.push_back({FileOperation::Write, 1, ENOSPC});

  int case_number = 0;
  for (const FaultCase& c : cases) {
    for (bool for_good : {false, true}) {
      SCOPED_TRACE("operation " + std::to_string(static_cast<int>(c.operation)) + ", skip " +
                   std::to_string(c.skip) + ", errno " + std::to_string(c.error_number) +
                   (for_good ? ", for good" : ", once"));
      const std::string dir = folder_.path() + "/case" + std::to_string(case_number++);
      const std::string crash_copy = dir + "-crash";
      std::filesystem::create_directories(dir);

      Save(Open(std::chrono::hours(1), dir), kOld);
      Close();

      GameFrameWork::UserFileData& store = Open(std::chrono::hours(1), dir);
      faulty_.AddFault({.operation = c.operation,
                        .skip = c.skip,
                        .for_good = for_good,
                        .error_number = c.error_number});
      Save(store, kNew);
      const bool saved = store.Flush();
      // The game dies right here: whatever is on the disk now is what the next start finds.
      std::filesystem::copy(dir, crash_copy, std::filesystem::copy_options::recursive);
      Close();  // or it quits in good order, which tries once more
      faulty_.Heal();
      log_.TakeErrors();

      const Progress after_crash = Load(Open(std::chrono::hours(1), crash_copy));
      Close();
      EXPECT_TRUE(after_crash == kOld || after_crash == kNew) << Describe(after_crash);
      if (saved) {
        EXPECT_EQ(Describe(after_crash), "new");
      }

      const Progress after_quit = Load(Open(std::chrono::hours(1), dir));
      Close();
      EXPECT_TRUE(after_quit == kOld || after_quit == kNew) << Describe(after_quit);
      // A single failure is retried; only a disk that keeps failing keeps the old progress.
      if (!for_good) {
        EXPECT_EQ(Describe(after_quit), "new");
      }
      log_.TakeErrors();
    }
  }
}

}  // namespace
}  // namespace framework_test
