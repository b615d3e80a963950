/*
 * Turns a provider and the chosen positions in its access point lists into the values for the
 * Manual mode fields. DefaultApnChoice supplies the first positions, and ManualParametersFor walks
 * the parameter table, which names for each slot the access point and the value to read. Each
 * value must fit its field's width, or a message is returned in place of the whole set.
 */
#include "providers/ProviderParameters.h"

#include "config/rules/TextFit.h"

namespace camtune {
namespace {

const std::string& ValueOf(const ProviderApn& apn, ProviderApnValue value) {
  switch (value) {
    case ProviderApnValue::Apn: return apn.apn;
    case ProviderApnValue::Username: return apn.username;
    case ProviderApnValue::Password: return apn.password;
    case ProviderApnValue::Mmsc: return apn.mmsc;
    case ProviderApnValue::ProxyHost: return apn.proxyHost;
    case ProviderApnValue::ProxyPort: return apn.proxyPort;
  }
  return apn.apn;  // not reached: every value is named above
}

}  // namespace

ProviderApnChoice DefaultApnChoice(const Provider& provider) {
  ProviderApnChoice choice;
  if (!provider.dataApns.empty()) choice.data = 0;
  if (!provider.mmsApns.empty()) choice.mms = 0;
  return choice;
}

RuleResult<ManualParameters> ManualParametersFor(const Provider& provider, const ProviderApnChoice& choice) {
  // A position past the end of the list is treated like no choice at all.
  const bool hasData = choice.data && *choice.data < provider.dataApns.size();
  const bool hasMms = choice.mms && *choice.mms < provider.mmsApns.size();
  // Declared before the two references because they may refer to it until the function returns.
  const ProviderApn none;
  const ProviderApn& data = hasData ? provider.dataApns[*choice.data] : none;
  const ProviderApn& mms = hasMms ? provider.mmsApns[*choice.mms] : none;
  ManualParameters values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const CarrierParameter& p = kCarrierParameterTable[i];
    const std::string& value = ValueOf(p.providerApn == ProviderAccessPoint::Mms ? mms : data, p.providerValue);
    if (i == kMmsPortSlot && value.empty()) continue;  // no port: the field keeps what it holds
    // An empty value is still set here, which clears the field; only a slot left without a value
    // keeps its content.
    values[i] = value;
    const ManualParameterSlot& slot = kManualParameterSlots[i];
    if (const auto why = WhyTextDoesNotFit(*values[i], slot.field.width))
      return RuleMessage{std::string(slot.label) + " \"" + *values[i] + "\" of " + provider.name + " " + *why + "."};
  }
  return values;
}

std::string DescribeApn(const ProviderApn& apn) {
  // The label is left out when it would only repeat the access point's name.
  return apn.label.empty() || apn.label == apn.apn ? apn.apn : apn.apn + " (" + apn.label + ")";
}

}  // namespace camtune
