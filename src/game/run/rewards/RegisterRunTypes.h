#pragma once

// The run's reward pages and the rows they share with the other run pages.
void RegisterRewardPageTypes();
