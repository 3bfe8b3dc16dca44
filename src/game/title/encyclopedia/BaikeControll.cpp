/*
 * Builds the encyclopedia page from BaseData::GameBaikeItemDic. ShowBaike remakes the rows,
 * settles which entry is selected, lights that row's mark and leaves the text to ShowBaikeDes. A
 * click on a row comes back into ShowBaike with the row's uniqueID, so choosing an entry rebuilds
 * the whole list. ShowBaikeID carries the selection between the two methods and must be set before
 * ShowBaikeDes runs.
 */
#include "game/title/encyclopedia/BaikeControll.h"

#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/data/GameUtilTools.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameBaikeItem.h"
#include "game/title/encyclopedia/GameBaikeTitleItem.h"

void BaikeControll::ShowBaike(const std::string& id) {
  if (!BaikeListContent) return;
  // The rows are made anew; the list stays scrolled where the player left it.
  auto* content = BaikeListContent->GetComponent<engine::RectTransform>();
  const engine::Vec2 scrolled = content ? content->AnchoredPosition() : engine::Vec2{};

  BaikeListContent->DestroyChildren();
  // Drops the handles to the old rows, so the lookup below can only find a row made in this pass.
  BaikeItemDic = {};
  for (const auto& [entryId, entry] : BaseData::GameBaikeItemDic) {
    engine::Node* node = BaikeTitleItem.Instantiate(BaikeListContent.Get(), entryId);
    if (!node) continue;
    auto* row = node->GetComponent<GameBaikeTitleItem>();
    if (!row) {
      engine::Log::Error("encyclopedia: the row template " + BaikeTitleItem.path + " carries no GameBaikeTitleItem");
      continue;
    }
    // The row reports its click through this handle; without it the click does nothing.
    row->BaikeCtl = engine::Handle<BaikeControll>(this);
    row->InitBaike(entry);
    BaikeItemDic.Set(entryId, engine::Handle<GameBaikeTitleItem>(row));
  }
  if (content) content->SetAnchoredPosition(scrolled);

  if (!id.empty() && BaseData::GameBaikeItemDic.ContainsKey(id)) {
    ShowBaikeID = id;
  } else {
    ShowBaikeID = BaseData::GameBaikeItemDic.empty() ? std::string() : BaseData::GameBaikeItemDic.begin()->first;
  }
  // A row skipped in the loop is not in BaikeItemDic, so an entry can be selected with no mark to
  // light; its text still shows.
  if (auto* row = BaikeItemDic.Find(ShowBaikeID); row && *row && (*row)->IsChooseObj)
    (*row)->IsChooseObj->SetActive(true);
  ShowBaikeDes();
}

void BaikeControll::ShowBaikeDes() {
  if (!BaikeDes1Text) return;
  const auto* entry = BaseData::GameBaikeItemDic.Find(ShowBaikeID);
  if (!entry || !*entry) {
    BaikeDes1Text->SetText("");
  } else {
    BaikeDes1Text->SetText((*entry)->BaikeDes1 + "\n\n" + (*entry)->BaikeDes2);
  }
  // The text has just changed length, so the refresh has to follow SetText.
  if (BaikeDes1Text->GetNode().GetComponent<engine::ContentSizeFitter>())
    _GameUtilTools::RefreshContent(_GameUtilTools::GetContentSizeFitters(BaikeDes1Text->GetNode()));
}

void BaikeControll::Bind(engine::Binder<BaikeControll>& b) {
  b.Field("BaikeListContent", &BaikeControll::BaikeListContent)
      .Field("BaikeTitleItem", &BaikeControll::BaikeTitleItem)
      .Field("BaikeDes1Text", &BaikeControll::BaikeDes1Text)
      .Field("BaikeDes2Text", &BaikeControll::BaikeDes2Text);
  b.Method("ShowBaike", &BaikeControll::ShowBaike);
}
