/*
 * Puts a label into its hidden starting state; both links must be set, as they are dereferenced
 * unchecked.
 */
#include "Client/Features/MoneyIndicationModule/Components/MoneyIndication.h"

namespace Client {

void MoneyIndication::Init(MoneyIndication& indication) {
    indication.indicationObject->SetActive(false);
    indication.indicationText->text.clear();
    indication.timer = 0.0f;
    indication.moveTweener = {};
    indication.scaleTweener = {};
}

}  // namespace Client
