/*
 * Stores 300 names in one flat array, three languages for each of 100 rows, and looks one up by
 * row and language. Nothing marks where a row starts except its position, so every row needs
 * exactly three cells: with one left out, all later names would slide into the wrong language and
 * the final cell would be null. Moving or inserting a row changes which name an existing row
 * number gives, so the order matters as much as the content. MercenaryName does no checking itself
 * and relies on TextCell for that.
 */
#include "content/mercenary_names.h"

#include "content/text_cell.h"

// clang-format off
// Candidates 0, 1 and 2 of the hall draw rows 0-32, 33-65 and 66-99.
const char* const Label_solname[content::kMercenaryNameRows * content::kLanguages] = {
    "민준", "James", "太郎",  // 0
    "서준", "John", "健太",  // 1
    "도윤", "Robert", "翔太",  // 2
    "예준", "Michael", "大輔",  // 3
    "시우", "William", "拓也",  // 4
    "하준", "David", "直樹",  // 5
    "주원", "Richard", "和也",  // 6
    "지호", "Joseph", "達也",  // 7
    "지후", "Thomas", "雄一",  // 8
    "준우", "Charles", "浩二",  // 9
    "준서", "Daniel", "誠",  // 10
    "건우", "Matthew", "学",  // 11
    "현우", "Anthony", "修",  // 12
    "도현", "Mark", "隆",  // 13
    "지훈", "Donald", "剛",  // 14
    "우진", "Steven", "亮",  // 15
    "선우", "Paul", "悠斗",  // 16
    "서진", "Andrew", "蓮",  // 17
    "민재", "Joshua", "陽翔",  // 18
    "현준", "Kenneth", "湊",  // 19
    "연우", "Kevin", "樹",  // 20
    "유준", "Brian", "大和",  // 21
    "정우", "George", "陸",  // 22
    "승우", "Edward", "颯太",  // 23
    "승현", "Ronald", "海斗",  // 24
    "시윤", "Timothy", "蒼",  // 25
    "준혁", "Jason", "陽太",  // 26
    "은우", "Jeffrey", "悠真",  // 27
    "지환", "Ryan", "結翔",  // 28
    "승민", "Jacob", "翼",  // 29
    "유찬", "Gary", "隼人",  // 30
    "윤우", "Nicholas", "颯",  // 31
    "민성", "Eric", "優斗",  // 32
    "준영", "Jonathan", "朝陽",  // 33
    "시후", "Stephen", "新",  // 34
    "진우", "Larry", "律",  // 35
    "태민", "Justin", "奏太",  // 36
    "수호", "Scott", "大翔",  // 37
    "재윤", "Brandon", "瑛太",  // 38
    "시현", "Benjamin", "拓海",  // 39
    "동현", "Samuel", "健一",  // 40
    "태윤", "Frank", "正樹",  // 41
    "재원", "Gregory", "秀人",  // 42
    "민우", "Raymond", "光",  // 43
    "재민", "Alexander", "輝",  // 44
    "은찬", "Patrick", "晴",  // 45
    "한결", "Jack", "慎吾",  // 46
    "윤호", "Dennis", "真司",  // 47
    "민호", "Jerry", "俊介",  // 48
    "성민", "Tyler", "康平",  // 49
    "서연", "Mary", "花子",  // 50
    "서윤", "Patricia", "さくら",  // 51
    "지유", "Jennifer", "陽菜",  // 52
    "서현", "Linda", "結衣",  // 53
    "민서", "Elizabeth", "美咲",  // 54
    "하은", "Barbara", "葵",  // 55
    "하윤", "Susan", "凛",  // 56
    "윤서", "Jessica", "結愛",  // 57
    "지민", "Sarah", "芽依",  // 58
    "채원", "Karen", "莉子",  // 59
    "지아", "Nancy", "美羽",  // 60
    "수아", "Lisa", "心春",  // 61
    "다은", "Betty", "紬",  // 62
    "예은", "Margaret", "陽葵",  // 63
    "수빈", "Sandra", "杏",  // 64
    "소율", "Ashley", "彩",  // 65
    "예린", "Emily", "優奈",  // 66
    "지원", "Donna", "美月",  // 67
    "다인", "Michelle", "七海",  // 68
    "채은", "Carol", "愛",  // 69
    "유나", "Amanda", "千尋",  // 70
    "가은", "Melissa", "由美",  // 71
    "시은", "Deborah", "恵",  // 72
    "예나", "Stephanie", "久美子",  // 73
    "소윤", "Rebecca", "明美",  // 74
    "하린", "Laura", "真由美",  // 75
    "아린", "Sharon", "直子",  // 76
    "지안", "Cynthia", "智子",  // 77
    "유진", "Kathleen", "幸子",  // 78
    "수민", "Amy", "洋子",  // 79
    "혜원", "Shirley", "京子",  // 80
    "은서", "Angela", "裕子",  // 81
    "연서", "Helen", "和子",  // 82
    "나연", "Anna", "春香",  // 83
    "지수", "Brenda", "夏美",  // 84
    "미소", "Pamela", "秋子",  // 85
    "보람", "Nicole", "冬美",  // 86
    "슬기", "Emma", "桜子",  // 87
    "하늘", "Samantha", "琴音",  // 88
    "나래", "Katherine", "舞",  // 89
    "다솜", "Aaron", "楓",  // 90
    "한별", "Henry", "桃子",  // 91
    "초롱", "Adam", "麻衣",  // 92
    "새봄", "Douglas", "沙織",  // 93
    "가람", "Nathan", "香織",  // 94
    "누리", "Peter", "詩織",  // 95
    "별하", "Zachary", "梓",  // 96
    "이슬", "Kyle", "唯",  // 97
    "단비", "Walter", "遥",  // 98
    "해솔", "Harold", "彩花",  // 99
};
// clang-format on

const char* MercenaryName(int name_row, int lang) {
    // Row 34 in Japanese is cell 34 * 3 + 2 = 104, "新", while the same row in English is cell 103,
    // "Stephen"; switching the language therefore shows a different name for the same row number.
    // The row count passed here must be the one the array is declared with, because TextCell
    // receives a bare pointer and can't measure the table. Row 100, row -1 or language 3 gives "".
    // The returned pointer refers to a string literal, so it stays valid for the whole run and
    // must not be freed.
    return TextCell(Label_solname, content::kMercenaryNameRows, name_row, lang);
}
