#pragma once

struct WarriorRules {};
