#pragma once

struct WarriorInstInfo;

// The record of the lead standing on the stage (GameDpsWarrInst); null when none stands.
const WarriorInstInfo* LeadOnStageRecord();
