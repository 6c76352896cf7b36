// Network information from the system: the interfaces as read, a change event when a look
// finds them changed, and one active interface when the system says nothing.
#include "backends/desktop/system_network.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace sr::desktop {
namespace {

using Interfaces = std::vector<NetworkInterface>;

// The network under test reads its interfaces through a callback that returns system_, so a test
// stages a change by assigning system_ and then calling poll(). A poll that finds a difference
// runs the onChange handler, which counts in changes_. The last test leaves the fixture aside and
// reads the machine's real interfaces.
class SystemNetworkTest : public ::testing::Test {
 protected:
  // Keep this ahead of network_: members are built in order of declaration, and the callback given
  // to network_ reads it.
  std::optional<Interfaces> system_ = Interfaces{{"eth0", true}, {"wlan0", false}};
  SystemNetwork network_{[this] { return system_; }};
  int changes_ = 0;
  void SetUp() override {
    network_.onChange([this] { ++changes_; });
  }
};

TEST_F(SystemNetworkTest, ListsTheInterfacesAsTheSystemDoes) {
  ASSERT_EQ(network_.interfaces().size(), 2u);
  EXPECT_EQ(network_.interfaces()[0].name, "eth0");
  EXPECT_TRUE(network_.interfaces()[0].active);
  EXPECT_FALSE(network_.interfaces()[1].active);
}

TEST_F(SystemNetworkTest, ALookThatFindsNoChangeFiresNothing) {
  network_.poll();
  EXPECT_EQ(changes_, 0);
}

TEST_F(SystemNetworkTest, AnInterfaceGoingDownOrComingIsAChange) {
  system_ = Interfaces{{"eth0", false}, {"wlan0", false}};
  network_.poll();
  EXPECT_EQ(changes_, 1);
  EXPECT_FALSE(network_.interfaces()[0].active);
  system_->push_back({"usb0", true});
  network_.poll();
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(network_.interfaces().size(), 3u);
}

TEST_F(SystemNetworkTest, NoInformationCountsAsConnected) {
  // No value is not the same as an empty list: it is replaced by one active interface, and as two
  // were known before, that counts as a change.
  system_ = std::nullopt;
  network_.poll();
  EXPECT_EQ(changes_, 1);
  ASSERT_EQ(network_.interfaces().size(), 1u);
  EXPECT_TRUE(network_.interfaces()[0].active);
  EXPECT_TRUE(network_.offered());
}

TEST(SystemInterfaces, LeaveOutLoopback) {
  std::optional<Interfaces> found = readSystemInterfaces();
  ASSERT_TRUE(found);
  for (const NetworkInterface& i : *found) EXPECT_NE(i.name, "lo");
}

}  // namespace
}  // namespace sr::desktop
