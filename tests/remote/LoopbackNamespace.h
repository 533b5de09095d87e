// The test program's network: a namespace of its own holding only the loopback device (entered before
// main), or why not.
#pragma once

bool LoopbackNamespace_Ready();
const char* LoopbackNamespace_Why();

// The first statement of a test that listens or sends: skips it outside such a namespace.
#define REQUIRE_LOOPBACK_NAMESPACE()                                                   \
  do {                                                                                 \
    if (!LoopbackNamespace_Ready()) GTEST_SKIP() << LoopbackNamespace_Why();           \
  } while (false)
