#pragma once

#include <optional>

// Tea-shop arithmetic. Levels and base prices come from the save and the table, so they may be
// edited to anything: nothing here wraps.

// The next purchase of an upgrade with base price p: p when not owned, else p + level x p, clamped
// to int max (so an absurd price is simply unaffordable).
int TeaPrice(int basePrice, std::optional<int> ownedLevel);
// The level after one more purchase: 0 for a first purchase; int max stays int max.
int TeaLevelAfterPurchase(std::optional<int> ownedLevel);
// Everything paid to reach level v at base price p: p x (1 + v(v + 1) / 2), clamped to int max.
int TeaRefund(int basePrice, int level);
// The refund factor for n = v + 1 purchases: n for n = 1 or 2, else (n - 2)(n + 1) / 2 + 2.
long long TeaRefundFactor(int purchases);
