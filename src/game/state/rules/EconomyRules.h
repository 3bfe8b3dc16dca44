#pragma once

struct EconomyRules {};
