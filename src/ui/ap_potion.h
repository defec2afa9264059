#pragma once

class CommonInterface;

// Drinks one AP potion from the info bar's potion button: AP fills to its cap, the bar shows
// the new potion and AP counts, and the recovery countdown goes once AP is full. False, with
// nothing changed, when there is no potion to drink.
bool DrinkAPPotion(CommonInterface& ui);
