#pragma once

struct MonsterRules {};
