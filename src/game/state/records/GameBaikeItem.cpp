/*
 * Parses the section name of an encyclopedia row into BaikeType.
 */
#include "game/state/records/GameBaikeItem.h"

#include "game/state/records/TableColumnParse.h"

void GameBaikeItem::InitData() { BaikeType = ParseEnumColumn<GameBaikeTypeEnum>("BaikeTypeString", BaikeTypeString); }
