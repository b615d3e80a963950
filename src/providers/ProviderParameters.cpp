#include "providers/ProviderParameters.h"

#include "config/rules/TextFit.h"

namespace camtune {

ProviderApnChoice DefaultApnChoice(const Provider& provider) {
  ProviderApnChoice choice;
  if (!provider.dataApns.empty()) choice.data = 0;
  if (!provider.mmsApns.empty()) choice.mms = 0;
  return choice;
}

RuleResult<ManualParameters> ManualParametersFor(const Provider& provider, const ProviderApnChoice& choice) {
  const bool hasData = choice.data && *choice.data < provider.dataApns.size();
  const bool hasMms = choice.mms && *choice.mms < provider.mmsApns.size();
  const ProviderApn none;
  const ProviderApn& data = hasData ? provider.dataApns[*choice.data] : none;
  const ProviderApn& mms = hasMms ? provider.mmsApns[*choice.mms] : none;
  ManualParameters values{mms.apn,       mms.username, mms.password,  data.apn,    data.username,
                          data.password, mms.mmsc,     mms.proxyHost, std::nullopt};
  if (!mms.proxyPort.empty()) values[kMmsPortSlot] = mms.proxyPort;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!values[i]) continue;
    const ManualParameterSlot& slot = kManualParameterSlots[i];
    if (const auto why = WhyTextDoesNotFit(*values[i], slot.field.width))
      return RuleMessage{std::string(slot.label) + " \"" + *values[i] + "\" of " + provider.name + " " + *why + "."};
  }
  return values;
}

std::string DescribeApn(const ProviderApn& apn) {
  return apn.label.empty() || apn.label == apn.apn ? apn.apn : apn.apn + " (" + apn.label + ")";
}

}  // namespace camtune
