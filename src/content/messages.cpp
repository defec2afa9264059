/*
 * Holds the game's general message texts as one flat array of 150 cells, three languages for each
 * of 50 rows, and hands out a single cell by row and language. A row number is just a position, so
 * the callers' numbers and the order here have to agree; inserting a row would shift all the rows
 * after it. The empty rows keep that numbering in place: row 17 starts at cell 51 only because row
 * 16 fills cells 48 to 50. MessageText adds no checks of its own and leaves the range tests to
 * TextCell.
 */
#include "content/messages.h"

#include "content/text_cell.h"

// clang-format off
// Rows 16, 38-40 and 45-49 carry no text.
const char* const LabelInfo[content::kMessageRows * content::kLanguages] = {
    // 0
    "친구와 함께 플레이해보세요!",
    "Play with you friends!",
    "このゲームをシェアしてください。",
    // 1
    "광고를 보면 AP를 드려요!",
    "Watch an ad\nto receive the bonus!",
    "広告を見ればAPを差し上げます!",
    // 2
    "판매하시겠습니까?",
    "Are you sure you want to \nsell the item?",
    "販売しますか?",
    // 3
    "골드로 슬롯을 추가하시겠습니까?",
    "Are you sure you want to \nadd a slot with gold?",
    "ゴールドでスロットを\n追加しますか?",
    // 4
    "캐쉬로 슬롯을 추가하시겠습니까?",
    "Are you sure you want to \nadd a slot with AP potion?",
    "キャッシュでスロットを\n追加しますか?",
    // 5
    "인벤 슬롯이 가득 찾습니다.",
    "All slots are full.",
    "インベントリスロットが\nいっぱいです。",
    // 6
    "몬스터가 랜덤으로 등장합니다. \n입장하시겠습니까?",
    "Monsters appear random. \nAre you sure enter the dungeon?",
    "モンスターがランダムに出ます。\n入りますか?",
    // 7
    "AP 포션을 사용하시겠습니까?",
    "Are you sure you want to \nuse a AP potion?",
    "APポーションを使いますか?",
    // 8
    "행동력이 부족합니다. 행동력은 3분 당 1씩 회복됩니다.\n상점으로 AP포션을 구매하러 가시겠습니까?",
    "Not enough AP. AP is recovered\n1 point per 3 min. Do you want to\nget more AP potions at the shop?",
    "APが足りないです。\nAPは3分ごと1ずつ、回復します 。\n商店へAPポーションを買いに行きますか?",
    // 9
    "AP포션이 부족합니다. \n상점으로 AP포션을 구매하러 가시겠습니까?",
    "You don't have enough AP potion.\nDo you want to\nget more AP potions at the shop?",
    "APポーションが足りないです。\n商店へAPポーションを買いに行きますか?",
    // 10
    "골드가 부족합니다. \n상점으로 골드를 구매하러 가시겠습니까?",
    "You don't have enough gold.\nDo you want to\nget more golds at the shop?",
    "ゴールドが足りないです。\n商店へゴールドを買いに行きますか?",
    // 11
    "고용 중인 용병이 있습니다. \n새로운 용병으로 교체하시겠습니까?",
    "There are a hired mercenary.\nDo you want to\nreplace a mercenary?",
    "雇った傭兵があります。\n新しい傭兵で入れ替りますか?",
    // 12
    "용병의 레벨은 용사의 레벨보다 높을수 없습니다.",
    "Mercenary's level cannot\nbe higher than Knight's level. ",
    "傭兵のレベルは英雄のレベルより\n高いことができないです。",
    // 13
    "레벨업을 하였습니다.\nAP가 회복됩니다.\nAP 최대치가 2 상승합니다.",
    "* LEVEL UP! *\nAP is fully recovered.\nThe maximum AP is increased.(+2)",
    "レベルアップをしました。\nAPが回復されます。\nAPの最大量が2上がります。",
    // 14
    "바코드를 제대로 인식하지 못했습니다.\nQR코드는 인식되지않습니다.\n다시 시도해주세요.",
    "A barcode is not recognized.\nQR codes are not supported.\nPlease try it again.",
    "QRコードであるとかバーコードを\nきちんと認識できなかったです。\nやり直してください。",
    // 15
    "모든 챕터를 클리어하셨습니다.\n다음 업데이트를 기대해주세요.",
    "You've cleared all the chapters!\nThe next update is coming soon!",
    "すべてのチャプターをクリアしました。\n次に来るアップデートをお待ちしてください。",
    "", "", "",  // 16
    // 17
    "AP 10이 충전되었습니다.",
    "10 APs are recoverd!",
    "AP10が充電されました。",
    // 18
    "이봐 이봐..\n그런 검으로 싸울수 있겠어?\n\n같은 종류의 검을 두개 구해오면\n내가 강화시켜주지.\n\n세상에 공짜가 없다는건 알고 있겠지?",
    "Dude, \nCan you hunt monsters \nwith that weapon? \n\nIf you bring the same two \nweapons that you want to \nenhance to me, \nI will make a stronger \nweapon by using them. \n\nWell, You know that \nthere's no such thing \nas a free lunch.",
    "こらこら、そんな武器でまともに\n戦うのができるはずないだろ。\n\n同じ種類の武器を二つ持って来ると\n我が強化してやる。\n\n世の中にはただがないのは\n分かっているんだろ？",
    // 19
    "그런걸 입고 싸우다간 큰일이 생길것 같은데?\n\n같은 종류의 방어구 두개를 구한다면 내게 가져와.\n두개를 합쳐서 멋지게 강화시켜 줄께.",
    "Your armor looks \nso dangerous. \n\nIf you get the same armor \nwith that, bring it to me. \nI will make a great armor \nfor you.",
    "そんな物を着て戦うなら\n大変なことが起きるぞ。\n\n同じ種類の防具二つを得たら\n俺に持って来れ。\n\n二つを合わせてすてきに\n強化してあげるがら。",
    // 20
    "자네 스타일이 엉망이구만.\n\n같은 투구 두개를 구해오면\n내가 삐까번쩍하게 만들어 줌세.",
    "Your style is very bad. \nIf you bring the same two \nhelmets to me, \nI will make a great helmet \nby using them.",
    "君、スタイルがみっともないだな。\n\n同じかぶと二つを持って来れば\n儂がぴかぴかにしてやろう。",
    // 21
    "만약 용사님 집에\n아이템을 둘만한 공간이 없다면\n하루동안만 맡아드릴께요.",
    "If you don't have space \nin your house for items \nyou get, I will keep them \nhere for a day.",
    "もし勇者様の家にアイテムを\n置くところがないなら\n一日の間だけお預かりいたしますね。",
    // 22
    "공격력",
    "ATK",
    "攻撃力",
    // 23
    "방어력",
    "DEF",
    "防御力",
    // 24
    "스피드",
    "SPD",
    "素早さ",
    // 25
    "크리티컬",
    "CRIT",
    "会心",
    // 26
    "체력부스터",
    "HP+",
    "追加体力",
    // 27
    "무게",
    "Weight",
    "重さ",
    // 28
    "크리티컬 효과",
    "Critical",
    "会心",
    // 29
    "Lv 10부터 사용 가능합니다.",
    "You need to be level 10 to unlock.",
    "ゆうしゃ レベル10に解禁",
    // 30
    "Lv 30부터 사용 가능합니다.",
    "You need to be level 30 to unlock.",
    "ゆうしゃ レベル30に解禁",
    // 31
    "포털(바코드 촬영)에 가서\n지명수배 된 몬스터를 사냥해 주시면\n보상으로 보물상자를 드릴께요.",
    "If you hunt the monsters\nat a Portal (Scan Barcode)\nwithin the time limit,\nyou'll get the bonus reward!",
    "ポータル(バーコード撮り)に行って\n要請されたモンスターを狩りをすると\nお礼として宝物箱を差し上げるのです。",
    // 32
    "멋져요!\n보상으로 보물상자를 받으실 수 있어요.\n다음 퀘스트때도 잘 부탁드려요!",
    "Great!\nTap the Get Reward button\nto claim the bonus!",
    "すごいです!お礼として\n宝物箱を受けることができるのです。\n次のクエストの時も\nよろしくおねがいするのです。",
    // 33
    "용사",
    "Hero",
    "ゆうしゃ",
    // 34
    "축하드려요. 적들의 모든 본거지를 초토화 시켰습니다.\n더 난이도 높은 챕터들이 업데이트 예정이니 많은 기대 부탁드려요!",
    "You're cleared all the chapters!\nThe next update is coming soon!",
    "おめでとうございます。\n敵方のすべての本拠地を焦土化させました。\nもっとレベル高いチャプターが追加される予定であるから\n楽しみにしてお待ちしてください。",
    // 35
    "종료하시겠습니까?",
    "Exit Game",
    "終了しますか?",
    // 36
    "게임을 재밌게 즐기고 계시다면 리뷰를 남겨주세요.\n좋은 평가와 리뷰는 지속적인\n컨텐츠 업데이트에 큰 힘이 됩니다.",
    "If you are interested in the game,\nplease rate and review the game.\nIt would be a great boost to keep\nthe updates and make a new game.",
    "ゲームを楽しんでいるとレビューを残してください。\n良い評価とレビューは持続的な\nコンテンツアップデートに大きいな力になります。",
    // 37
    "정말로 파시겠습니까?",
    "Are you sure you want to sell the item?",
    "本当に売りますか?",
    "", "", "",  // 38
    "", "", "",  // 39
    "", "", "",  // 40
    // 41
    "'Glyphwarden' 는 어떠한 정보도 서버에 저장하지 않습니다.\n게임 삭제시 데이터가 삭제되오니 유의하시길 바랍니다.",
    "Glyphwarden do not store data\non a local device or a server.\nDeleting the game will also delete all of its data.",
    "'Glyphwarden'はいかなるデータもサーバーにセーブしないです。\nゲームの削除の時にデータが削除されるから気をつけてください。",
    // 42
    "대전상대\n찾는 중",
    "SEARCHING\nOPPONENT..",
    "対戦相手\nを探しています。",
    // 43
    "PVP 상대를 찾지 못했습니다.\n잠시후 다시 시도해 주세요.",
    "Could not find an opponent.\nPlease try again in a few minutes.",
    "PVPの相手が見付かれなかったです。\nしばらくしてからやり直してください。",
    // 44
    "PVP에서는 유닛레벨20으로 세팅되며\n아이템 강화는 최대9까지 허용됩니다.",
    "At PVP, Knight's level is fixed at 20, and\nthe enhancement of items is fixed under 9.",
    "PVPではユニットレベル20に設定されて\nアイテム強化等級は最大9まで適用されます。",
    "", "", "",  // 45
    "", "", "",  // 46
    "", "", "",  // 47
    "", "", "",  // 48
    "", "", "",  // 49
};
// clang-format on

const char* MessageText(int row, int lang) {
    // Row 8 in English is cell 8 * 3 + 1 = 25, the text about running out of AP. Row 50 or
    // language 3 gives "", and so does an empty row such as 45, so an empty result doesn't tell
    // the two cases apart. Numbers in the texts are fixed words, not values filled in: rows 8, 13,
    // 29, 30 and 44 spell out a recovery time, a cap increase, levels and an enhancement limit, so
    // changing such a rule means editing all three cells. Line breaks are set by hand per
    // language: row 2 has one only in English.
    return TextCell(LabelInfo, content::kMessageRows, row, lang);
}
