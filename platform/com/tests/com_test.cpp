#include <gtest/gtest.h>

#include "platform/com/com.h"
#include "platform/com/module_loader.h"
#include "platform/com/tests/test_counter.h"

namespace {

TEST(Guid, ParsesAndFormatsRegistryText) {
  GUID g{};
  ASSERT_TRUE(ParseGuid("{b9af67ab-cd3b-11d5-9a30-00e029485408}", &g));
  EXPECT_EQ(FormatGuid(g), "{B9AF67AB-CD3B-11D5-9A30-00E029485408}");
  EXPECT_EQ(g, MakeGuid("{B9AF67AB-CD3B-11D5-9A30-00E029485408}"));
  ASSERT_TRUE(ParseGuid("00000001-0000-0000-C000-000000000046", &g));
  EXPECT_EQ(g, IID_IClassFactory);
}

TEST(Guid, RefusesMalformedText) {
  const GUID before = IID_IUnknown;
  for (const char* bad : {"", "{}", "{B9AF67AB-CD3B-11D5-9A30-00E02948540}", "{B9AF67AB-CD3B-11D5-9A30-00E0294854088",
                          "{B9AF67ABXCD3B-11D5-9A30-00E029485408}", "{G9AF67AB-CD3B-11D5-9A30-00E029485408}"}) {
    GUID g = before;
    EXPECT_FALSE(ParseGuid(bad, &g)) << bad;
    EXPECT_EQ(g, before) << bad;
  }
}

TEST(Module, CreatesAnObjectThroughItsClassFactory) {
  platform::ModuleHandle module = nullptr;
  void* raw = nullptr;
  std::string error;
  ASSERT_EQ(platform::CreateObjectFromModule(ZELVO_TEST_MODULE, CLSID_Counter, IID_ICounter, &raw, &module, &error),
            S_OK)
      << error;
  auto* counter = static_cast<ICounter*>(raw);
  EXPECT_EQ(counter->Answer(), 42);
  auto canUnload = reinterpret_cast<PFN_DllCanUnloadNow>(platform::FindExport(module, "DllCanUnloadNow"));
  ASSERT_NE(canUnload, nullptr);
  EXPECT_EQ(canUnload(), S_FALSE);
  EXPECT_EQ(counter->Release(), 0u);
  EXPECT_EQ(canUnload(), S_OK);
  platform::CloseModule(module);
}

TEST(Module, ReportsWhatCannotBeCreated) {
  platform::ModuleHandle module = nullptr;
  void* raw = nullptr;
  std::string error;
  EXPECT_EQ(platform::CreateObjectFromModule(ZELVO_TEST_MODULE, IID_ICounter, IID_ICounter, &raw, &module, &error),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(raw, nullptr);
  EXPECT_EQ(module, nullptr);
  EXPECT_EQ(platform::CreateObjectFromModule(ZELVO_TEST_MODULE, CLSID_Counter, IID_IClassFactory, &raw, &module),
            E_NOINTERFACE);
  error.clear();
  EXPECT_TRUE(FAILED(platform::CreateObjectFromModule("/nonexistent/NOPE.DLL", CLSID_Counter, IID_ICounter, &raw,
                                                      &module, &error)));
  EXPECT_FALSE(error.empty());
}

}  // namespace
