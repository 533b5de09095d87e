// Limits per client address: requests and commands per second, wrong tokens per minute.
// Token buckets refilled from the host's clock; a bounded table of addresses, the quietest dropped first.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>

class TRateLimits {
 public:
  struct TRates {
    int RequestsPerSecond = 2000;
    int CommandsPerSecond = 50;
    int AuthFailuresPerMinute = 10;
  };

  void SetRates(const TRates& Rates) { FRates = Rates; }

  // Each takes one from its bucket; false when the client is over its limit (nothing is taken).
  bool Request(uint32_t Address, int64_t NowMs) { return Take(Entry(Address, NowMs).Requests, FRates.RequestsPerSecond, 1000, NowMs); }
  bool Command(uint32_t Address, int64_t NowMs) { return Take(Entry(Address, NowMs).Commands, FRates.CommandsPerSecond, 1000, NowMs); }
  // A wrong token counts against the client; AuthBlocked tells when it has used up its tries.
  void AuthFailed(uint32_t Address, int64_t NowMs) { Take(Entry(Address, NowMs).Failures, FRates.AuthFailuresPerMinute, 60000, NowMs); }
  bool AuthBlocked(uint32_t Address, int64_t NowMs) {
    TBucket& B = Entry(Address, NowMs).Failures;
    Refill(B, FRates.AuthFailuresPerMinute, 60000, NowMs);
    return B.Tokens < 1.0;
  }

 private:
  struct TBucket {
    double Tokens = -1;  // negative: full at the first use
    int64_t At = 0;
  };
  struct TClient {
    TBucket Requests, Commands, Failures;
    int64_t Seen = 0;
  };
  static constexpr size_t MaxClients = 1024;
  TRates FRates;
  std::map<uint32_t, TClient> FClients;

  TClient& Entry(uint32_t Address, int64_t NowMs) {
    auto It = FClients.find(Address);
    if (It == FClients.end()) {
      if (FClients.size() >= MaxClients) {
        auto Quietest = std::min_element(FClients.begin(), FClients.end(),
                                         [](const auto& A, const auto& B) { return A.second.Seen < B.second.Seen; });
        FClients.erase(Quietest);
      }
      It = FClients.emplace(Address, TClient{}).first;
    }
    It->second.Seen = NowMs;
    return It->second;
  }

  static void Refill(TBucket& B, int Rate, int PeriodMs, int64_t NowMs) {
    const double Burst = Rate;
    if (B.Tokens < 0) {
      B.Tokens = Burst;
    } else if (NowMs > B.At) {
      B.Tokens = std::min(Burst, B.Tokens + static_cast<double>(NowMs - B.At) * Rate / PeriodMs);
    }
    B.At = std::max(B.At, NowMs);
  }

  static bool Take(TBucket& B, int Rate, int PeriodMs, int64_t NowMs) {
    if (Rate <= 0) return true;
    Refill(B, Rate, PeriodMs, NowMs);
    if (B.Tokens < 1.0) return false;
    B.Tokens -= 1.0;
    return true;
  }
};
