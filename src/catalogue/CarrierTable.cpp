#include "catalogue/CarrierTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "catalogue/AsciiText.h"
#include "catalogue/CarrierCatalogue.h"
#include "catalogue/CarrierProfile.h"

// The built-in carriers. Values follow the carriers' published access point and
// MMS settings where those are known, trimmed to what the camera's record holds;
// the rest are values of the same form. Each row reads:
//   {name, MMS APN, MMS account, MMS password, data APN, data account, data password,
//    MMSC address, MMS proxy, MMS port},
// An empty text means the carrier needs no such setting.
//
// The order of countries and of carriers within a country is part of the file
// format (the file stores positions): never sort, insert or remove a row.

namespace camtune {
namespace {

// Takes the profile by value, so the row it is copied from keeps its own name. Only the name
// changes; the other nine texts stay shared with the original. The name is held as a view, so pass
// a literal or something that lives as long as the table.
constexpr CarrierProfile WithName(CarrierProfile profile, std::string_view name) {
  profile.name = name;
  return profile;
}

template <std::size_t N>
constexpr CountryCarriers Country(std::string_view name, std::string_view code, const CarrierProfile (&profiles)[N]) {
  return CountryCarriers{name, code, std::span<const CarrierProfile>(profiles), static_cast<std::uint32_t>(N)};
}

// One row per carrier, wrapped by hand so that the MMS values line up.
// clang-format off
constexpr CarrierProfile kAmerica[] = {
    {"AT&T", "wap.cingular", "", "", "wap.cingular", "", "",
     "http://mmsc.cingular.com", "66.209.11.32", "80"},
    {"T-MOBILE", "fast.t-mobile.com", "", "", "fast.t-mobile.com", "", "",
     "mms.msg.eng.t-mobile.com/mms/wapenc", "216.155.165.50", "80"},
    {"VERIZON", "VZWINTERNET", "", "", "VZWINTERNET", "", "",
     "mms.vtext.com/servlets/mms", "mms.vtext.com", "80"},
};

// MMSC addresses appear with and without a scheme, here only position 1 has one. Nothing in this
// table adds or strips it, so the text is handed on exactly as written.
constexpr CarrierProfile kAustralia[] = {
    {"Optus", "mms", "", "", "internet", "", "",
     "mmsc.optus.com.au:8002/", "61.88.190.10", "8070"},
    {"Telstra", "telstra.internet", "", "", "telstra.internet", "", "",
     "http://mmsc.telstra.com:8002", "10.1.1.180", "80"},
    {"Three", "3services", "", "", "3services", "", "",
     "mmsc.three.net.au:10021/mmsc", "10.176.57.25", "8799"},
    {"Vodafone", "live.vodafone.com", "", "", "live.vodafone.com", "", "",
     "pxt.vodafone.net.au/pxtsend", "10.202.2.60", "8080"},
};

// The MMS and data sides are filled separately even where they agree. Position 3 shows why: its
// two accounts and its two passwords differ, so neither side can be derived from the other.
constexpr CarrierProfile kAustria[] = {
    {"A1 (MobilKom)", "free.a1.net", "ppp@a1plus.at", "ppp", "a1.net", "ppp@a1plus.at", "ppp",
     "mmsc.a1.net", "194.48.124.71", "8001"},
    {"Drei", "drei.at", "", "", "drei.at", "", "",
     "mmsc", "213.94.78.133", "8799"},
    {"One", "web.one.at", "web", "web", "web.one.at", "web", "web",
     "mmsc.one.at/mms/wapenc", "194.24.128.118", "8080"},
    {"Tele Ring", "mms", "wap@telering.at", "wap", "web", "web@telering.at", "web",
     "relay.mms.telering.at", "212.95.31.50", "8080"},
    {"T-Mobile", "gprsmms", "", "", "gprsmms", "", "",
     "mmsc.t-mobile.at/servlets/mms", "10.12.0.20", "80"},
};

// Positions 2 and 3 differ only in name and data APN. Both are needed all the same, since a file
// may store either position.
constexpr CarrierProfile kBelgium[] = {
    {"Base", "mms.base.be", "base", "base", "gprs.base.be", "base", "base",
     "mmsc.base.be", "217.72.235.1", "5080"},
    {"Mobistar", "mms.be", "mobistar", "mobistar", "mworld.be", "mobistar", "mobistar",
     "mmsc.mobistar.be", "212.65.63.143", "8080"},
    {"Proximus", "event.proximus.be", "mms", "mms", "event.proximus.be", "mms", "mms",
     "mmsc.proximus.be/mms", "10.55.14.75", "8080"},
    {"Tempo", "event.proximus.be", "mms", "mms", "internet.proximus.be", "mms", "mms",
     "mmsc.proximus.be/mms", "10.55.14.75", "8080"},
};

// The country is position 4 in kCountries, and its carriers are positions 0 and 1. A file holding
// country 4 and carrier 2 gets no profile, because the catalogue compares the carrier with this
// array's count of 2.
constexpr CarrierProfile kBulgaria[] = {
    {"Globul", "globul", "", "", "globul", "", "",
     "mmsc1.mms.globul.bg:8002", "192.168.87.11", "8080"},
    {"Mtel", "mms-gprs.mtel.bg", "mtel", "mtel", "inet-gprs.mtel.bg", "mtel", "mtel",
     "mmsc/", "10.150.0.33", "8080"},
};

// Position 2 has an account and password for MMS but none for data. An empty text on one side says
// nothing about the other, so do not fill the gap from its neighbour.
constexpr CarrierProfile kCanada[] = {
    {"Bell", "pda.bell.ca", "", "", "pda.bell.ca", "", "",
     "mms.bell.ca/mms/wapenc", "10.128.1.69", "80"},
    {"Fido", "internet.fido.ca", "", "", "internet.fido.ca", "", "",
     "mms.fido.ca", "205.151.11.11", "80"},
    {"Rogers", "media.com", "media", "mda01", "internet.com", "", "",
     "mms.gprs.rogers.com", "10.128.1.69", "80"},
    {"Telus", "sp.telus.com", "", "", "sp.telus.com", "", "",
     "aliasredirect.net/proxy/mmsc", "74.49.0.18", "80"},
    {"Koodo", "sp.koodo.com", "", "", "sp.koodo.com", "", "",
     "aliasredirect.net/proxy/koodo/mmsc", "74.49.0.18", "80"},
};

// Positions 0 to 2 use one APN for MMS and another for data, while position 3 repeats a single
// one. Swapping the two columns would still build, because both hold texts of the same kind.
constexpr CarrierProfile kChina[] = {
    {"China Mobile", "cmwap", "", "", "cmnet", "", "",
     "http://mmsc.monternet.com", "10.0.0.172", "80"},
    {"China Unicom", "3gwap", "", "", "3gnet", "", "",
     "mmsc.myuni.com.cn", "10.0.0.172", "80"},
    {"China Telecom", "ctwap", "", "", "ctnet", "", "",
     "mmsc.vnet.mobi", "10.0.0.200", "80"},
    {"Hongkong CSL", "mobile", "", "", "mobile", "", "",
     "192.168.58.171:8002", "192.168.59.51", "8080"},
};

// The only rows with an empty data APN, which is why ProfileFitsRecord does not demand one. The
// country also shows that the list is not alphabetical: China is position 6 and Chile 7, so
// sorting would make a stored 6 mean the wrong country.
constexpr CarrierProfile kChile[] = {
    {"Telefonica", "mms.tmovil.cl", "mms", "mms", "", "", "",
     "mms.tmovil.cl", "172.17.8.11", "8080"},
    {"Entel", "mms.entelpcs.cl", "entelpcs", "entelmms", "", "", "",
     "http://mmsc.entelpcs.cl", "10.99.0.10", "8080"},
};

// Position 0 writes its proxy with each number padded to three digits, which makes 15 characters.
// The table treats a proxy as plain text, so the padding is kept and counts towards the field's
// width.
constexpr CarrierProfile kCroatia[] = {
    {"T-MOBILE", "web.htgprs", "", "", "web.htgprs", "", "",
     "mms.t-mobile.hr/servlets/mms", "010.012.000.004", "8080"},
    {"TELE2", "wap.tele2.hr", "", "", "wap.tele2.hr", "", "",
     "mmsc.tele2.hr", "193.12.40.66", "8080"},
    {"VIP", "gprs0.vipnet.hr", "", "", "gprs0.vipnet.hr", "", "",
     "mms.vipnet.hr/servlets/mms", "212.91.99.91", "8080"},
};

// Both rows have an account for MMS only. Position 1 also has a port outside the usual few, so a
// port cannot be assumed from the other rows.
constexpr CarrierProfile kCyprus[] = {
    {"Cyta", "cytamobile", "user", "pass", "cytamobile", "", "",
     "http://mmsc.cyta.com.cy", "212.31.96.161", "8080"},
    {"MTN", "mms", "mms", "mms", "internet", "", "",
     "mms.mtn.com.cy/mmsc", "172.24.97.1", "3130"},
};

// Positions 0 and 1 differ only in name and MMSC address. Positions 2 and 4 share their APNs,
// accounts and proxy, but not their port: 8080 for the one and 80 for the other.
constexpr CarrierProfile kCzech[] = {
    {"Eurotel", "internet", "", "", "internet", "", "",
     "mms.eurotel.cz:8002", "160.218.160.218", "8080"},
    {"O2", "internet", "", "", "internet", "", "",
     "mms.o2active.cz:8002", "160.218.160.218", "8080"},
    {"Oskar", "mms", "mms", "mms", "mms", "mms", "mms",
     "mms.oskar.cz/mms", "10.11.10.111", "8080"},
    {"T-Mobile", "mms.t-mobile.cz", "mms", "mms", "internet.t-mobile.cz", "wap", "wap",
     "mms", "010.000.000.010", "8080"},
    {"Vodafone", "mms", "mms", "mms", "mms", "mms", "mms",
     "mms.vodafone.cz", "10.11.10.111", "80"},
};

// kNorway copies positions 4, 1 and 2 of this array by subscript, so it must be defined before
// kNorway. A changed value here changes the Norwegian entry too, and a moved row would give Norway
// another network's settings under the old name, with no error from the compiler.
constexpr CarrierProfile kDenmark[] = {
    {"Sonofon", "internet", "", "", "internet", "", "",
     "mms.sonofon.dk", "212.88.64.8", "8080"},
    {"TDC/TELMORE", "mms", "", "", "internet", "", "",
     "192.168.241.114:8002", "194.182.251.15", "8080"},
    {"Telia", "www.mms.mtelia.dk", "", "", "www.internet.mtelia.dk", "", "",
     "mms.telia.dk", "193.209.134.131", "8080"},
    {"Tre", "data.tre.dk", "", "", "data.tre.dk", "", "",
     "mms.3.dk", "172.16.1.25", "8080"},
    {"Telenor/CBB Mobil", "telenor", "", "", "telenor", "", "",
     "mms.telenor.dk", "212.88.64.8", "8080"},
};

// Position 0 gives its MMSC as a numeric address with neither port nor path. That is accepted: the
// checks look at characters and length, not at the form of an address.
constexpr CarrierProfile kEstonia[] = {
    {"Elisa", "internet", "", "", "internet", "", "",
     "194.204.2.10", "194.204.2.6", "80"},
    {"EMT", "mms.emt.ee", "", "", "internet.emt.ee", "", "",
     "mms.emt.ee/servlets/mms", "217.71.32.82", "8080"},
    {"Tele 2", "internet.tele2.ee", "", "", "internet.tele2.ee", "", "",
     "mmsc.tele2.ee", "193.12.40.6", "8080"},
};

// Seven rows, of which only position 1 has accounts. Its MMS and data texts are the same, yet both
// are written out, because the dialog and the record keep the two sides apart.
constexpr CarrierProfile kFinland[] = {
    {"Alands", "internet", "", "", "internet", "", "",
     "mms.amt.aland.fi", "194.110.177.70", "8080"},
    {"DNA", "mms", "dna", "mms", "mms", "dna", "mms",
     "mmsc.dnafinland.fi/", "10.1.1.2", "8080"},
    {"Elisa", "internet", "", "", "internet", "", "",
     "mms.elisa.fi", "213.161.41.57", "8080"},
    {"Go Mobile", "mms.gomobile.fi", "", "", "internet.gomobile.fi", "", "",
     "mmsc.gomobile.fi", "10.1.1.11", "8080"},
    {"PGFree", "internet.pgfree.fi", "", "", "internet.pgfree.fi", "", "",
     "mmsc.pgfree.fi", "10.1.1.2", "8080"},
    {"Saunalahti", "mms.saunalahti.fi", "", "", "internet.saunalahti", "", "",
     "mms.saunalahti.fi:8002", "62.142.4.197", "8080"},
    {"Sonera", "internet", "", "", "internet", "", "",
     "mms.sonera.fi:8002", "195.156.25.33", "8080"},
};

// The MMSC of position 2 is a single word without a dot. It is a complete value as far as this
// table goes, since only an empty MMSC address is refused.
constexpr CarrierProfile kFrance[] = {
    {"Bouygues", "mmsbouygtel.com", "", "", "ebouygtel.com", "", "",
     "mms.bouyguestelecom.fr/mms/wapenc", "62.201.129.226", "8080"},
    {"Orange", "orange.acte", "orange", "orange", "orange.fr", "orange", "orange",
     "http://mms.orange.fr", "192.168.010.200", "8080"},
    {"SFR", "mmssfr", "", "", "websfr", "", "",
     "mms1", "10.151.0.1", "8080"},
};

// Position 0 has different accounts and passwords for MMS and data, and one word serves as the MMS
// password and as the data account. Mind the column when editing, as a shifted text would still
// pass the checks.
constexpr CarrierProfile kGermany[] = {
    {"E-Plus", "mms.eplus.de", "mms", "eplus", "internet.eplus.de", "eplus", "internet",
     "mms/eplus/", "212.023.097.153", "8080"},
    {"O2", "internet", "", "", "internet", "", "",
     "10.81.0.7:8002", "82.113.100.5", "8080"},
    {"T-Mobile", "internet.telekom", "telekom", "telekom", "internet.telekom", "telekom", "telekom",
     "mms.t-mobile.de/servlets/mms", "109.237.176.193", "8008"},
    {"Vodafone", "web.vodafone.de", "", "", "web.vodafone.de", "", "",
     "139.7.24.1/servlets/mms", "139.7.29.17", "80"},
};

// Position 1 has an MMS account and an empty data account, while the other two rows have none at
// all. Its proxy is padded with zeros in two of the four groups, again kept as written.
constexpr CarrierProfile kHungary[] = {
    {"Telenor", "net", "", "", "net", "", "",
     "mmsc.telenor.hu", "84.225.255.1", "8080"},
    {"T-Mobile", "mms", "mms", "mms", "internet", "", "",
     "mms.t-mobile.hu/servlets/mms", "212.051.126.010", "8080"},
    {"Vodafone", "internet.vodafone.net", "", "", "internet.vodafone.net", "", "",
     "mms.vodafone.hu/servlets/mms", "80.244.97.2", "8080"},
};

// The last row is wrapped onto three lines but still holds ten texts. Count the texts and not the
// lines: a missing one would shift the rest to the left and leave the port empty, which the check
// refuses.
constexpr CarrierProfile kIreland[] = {
    {"Meteor", "wap.mymeteor.ie", "my", "meteor", "wap.mymeteor.ie", "my", "meteor",
     "mms.mymeteor.ie", "10.85.85.85", "8799"},
    {"O2", "wap.dol.ie", "user", "user", "wap.dol.ie", "user", "user",
     "mmsc.mms.o2.ie:8002", "62.40.32.40", "8080"},
    {"Three", "3ireland.ie", "", "", "3ireland.ie", "", "",
     "mms.um.3ireland.ie:10021/mmsc", "10.200.40.10", "8799"},
    {"Vodafone", "mms.vodafone.net", "vodafone", "vodafone",
     "isp.vodafone.ie", "vodafone", "vodafone",
     "www.vodafone.ie/mms", "10.24.59.200", "80"},
};

// Positions 0, 3 and 4 use the same proxy, but position 3 spells it with padding zeros. Comparing
// the texts would call them different, so do not use equality of proxies to tell networks apart.
constexpr CarrierProfile kItaly[] = {
    {"Postemobile", "mms.postemobile.it", "", "", "wap.postemobile.it", "", "",
     "mms.postemobile.it/servlets/mms", "10.128.224.10", "8080"},
    {"TIM", "mms.tim.it", "", "", "ibox.tim.it", "", "",
     "mms.tim.it/servlets/mms", "213.230.130.89", "80"},
    {"Tre", "tre.it", "tre", "tre", "tre.it", "tre", "tre",
     "10.216.59.240:10021/mmsc", "62.13.171.3", "8799"},
    {"UnoMobile", "web.unomobile.it", "", "", "web.unomobile.it", "", "",
     "mms.unomobile.it/servlets/mms", "010.128.224.010", "8080"},
    {"Vodafone", "mobile.vodafone.it", "", "", "mobile.vodafone.it", "", "",
     "mms.vodafone.it/servlets/mms", "10.128.224.10", "8080"},
    {"Wind", "mms.wind", "", "", "internet.wind", "", "",
     "http://mms.wind.it", "212.245.244.11", "8080"},
};

// Position 0 repeats its MMS settings for data; position 1 has its own APN, account and password
// on each side.
constexpr CarrierProfile kLithuania[] = {
    {"Tele2", "mms.tele2.lt", "tele2", "tele2", "mms.tele2.lt", "tele2", "tele2",
     "mmsc.tele2.lt", "193.12.40.29", "8080"},
    {"Telia", "gprs.mms.lt", "mms", "mms", "omnitel", "omni", "omni",
     "mms.omnitel.net:8002", "194.176.32.149", "8080"},
};

// A single row still needs its array, as Country takes the count from the array type: N is 1 and
// only carrier position 0 is valid. The MMSC address has 35 characters, and none in the table is
// longer, so the record's field must hold at least that many.
constexpr CarrierProfile kMexico[] = {
    {"Telcel", "mms.itelcel.com", "mmsgprs", "mmsgprs2003",
     "internet.itelcel.com", "webgprs", "webgprs2002",
     "http://mms.itelcel.com/servlets/mms", "148.233.151.240", "8080"},
};

// Position 3 uses the same APN as carriers of other countries, with an account they do not have.
// An APN therefore does not identify a carrier; only the pair of positions does.
constexpr CarrierProfile kNetherlands[] = {
    {"KPN", "portalmmm.nl", "", "", "portalmmm.nl", "", "",
     "mp.mobiel.kpn/mmsc", "10.10.100.20", "5080"},
    {"Telfort", "internet", "", "", "internet", "", "",
     "mms", "193.113.200.195", "8080"},
    {"T-Mobile", "mms", "tmobilemms", "tmobilemms", "mms", "tmobilemms", "tmobilemms",
     "t-mobilemms", "010.010.010.011", "8080"},
    {"Vodafone", "live.vodafone.com", "vodafone", "vodafone",
     "live.vodafone.com", "vodafone", "vodafone",
     "mmsc.mms.vodafone.nl", "192.168.251.150", "8799"},
};

// One carrier only, the fewest that TableIsWellFormed allows. An array with no rows is not valid
// C++, so a country cannot be emptied in place.
constexpr CarrierProfile kNewZealand[] = {
    {"Vodafone", "live.vodafone.com", "", "", "live.vodafone.com", "", "",
     "pxt.vodafone.net.nz/pxtsend", "172.030.038.003", "8080"},
};

// The last three Norwegian entries use the Danish networks' settings unchanged.
constexpr CarrierProfile kNorway[] = {
    {"Netcom", "netcom", "netcom", "netcom", "netcom", "netcom", "netcom",
     "mm", "212.169.066.004", "8080"},
    {"OneCall", "internet.onecall.no", "", "", "internet.onecall.no", "", "",
     "mmsc.onecall.no", "10.10.10.11", "8080"},
    WithName(kDenmark[4], "TELENOR/CBB MOBIL"),
    WithName(kDenmark[1], "TDC/TELMORE"),
    WithName(kDenmark[2], "TELIA"),
};

// Positions 2 and 3 name the same proxy, once with and once without padding zeros. Positions 5 and
// 6 share proxy and port but differ in everything else.
constexpr CarrierProfile kPoland[] = {
    {"ERA", "eramms", "eramms", "eramms", "erainternet", "erainternet", "erainternet",
     "mms.era.pl/servlets/mms", "213.158.194.226", "8080"},
    {"Heyah", "heyah.pl", "heyah", "heyah", "heyah.pl", "heyah", "heyah",
     "mms.heyah.pl/servlets/mms", "213.158.194.57", "8080"},
    {"Idea", "mms", "mms", "mms", "www.idea.pl", "idea", "idea",
     "mms.idea.pl", "192.168.6.104", "8080"},
    {"Orange", "mms", "mms", "mms", "internet", "internet", "internet",
     "mms.orange.pl", "192.168.006.104", "8080"},
    {"Play", "internet", "", "", "internet", "", "",
     "10.10.28.164/mms/wapenc", "10.10.25.5", "8080"},
    {"Plus GSM", "mms.plusgsm.pl", "plusgsm", "plusgsm", "www.plusgsm.pl", "plusgsm", "plusgsm",
     "mms.plusgsm.pl:8002", "212.2.96.16", "8080"},
    {"Sami Swoi", "www.samiswoi.pl", "", "", "www.samiswoi.pl", "", "",
     "mms.samiswoi.pl:8002", "212.2.96.16", "8080"},
};

// Position 1 uses one account and password on both sides with two different APNs, whereas position
// 2 changes all three between MMS and data.
constexpr CarrierProfile kPortugal[] = {
    {"Optimus", "umts", "optimus", "optimus", "umts", "optimus", "optimus",
     "mmsc:10021/mmsc", "62.169.66.5", "8799"},
    {"TMN", "mmsc.tmn.pt", "tmn", "tmnnet", "internet", "tmn", "tmnnet",
     "mmsc", "10.111.2.16", "8080"},
    {"Vodafone", "vas.vodafone.pt", "vas", "vas", "net2.vodafone.pt", "vodafone", "vodafone",
     "mms/servlets/mms", "213.30.27.63", "8799"},
};

// In position 0 the text of the data APN serves as the data account as well, so the repetition in
// that row is part of its values.
constexpr CarrierProfile kRomania[] = {
    {"Connex-Vodafone", "mms.vodafone.ro", "mms", "vodafone",
     "internet.vodafone.ro", "internet.vodafone.ro", "vodafone",
     "multimedia/servlets/mms", "193.230.161.231", "8080"},
    {"Orange", "net", "", "", "net", "", "",
     "wap.mms.orange.ro: 8002", "62.217.247.252", "8080"},
};

// The data account of position 0 has 31 characters, the longest in the table. The build therefore
// also proves that the record's data account field is at least 31 wide; narrowing that field would
// stop compilation here.
constexpr CarrierProfile kRussia[] = {
    {"A Mobile", "mms.a-mobile.biz", "wap@mms.a-mobile.biz", "wap",
     "internet.a-mobile.biz", "internet@gprs-inet.a-mobile.biz", "internet",
     "mms.a-mobile.biz", "192.168.100.100", "8080"},
    {"Beeline", "mms.beeline.ru", "beeline", "beeline", "internet.beeline.ru", "beeline", "beeline",
     "mms/", "192.168.94.23", "8080"},
    {"Megafon", "mms", "", "", "internet", "gdata", "gdata",
     "mmsc:8002", "10.10.10.10", "8080"},
    {"Motiv", "mms.ycc.ru", "motiv", "motiv", "inet.ycc.ru", "motiv", "motiv",
     "mms.ycc.ru", "172.16.2.10", "8080"},
    {"Smarts", "mms.smarts.ru", "wap", "wap", "internet.smarts.ru", "any", "any",
     "172.24.120.135/mms/wapenc", "172.24.128.5", "8080"},
    {"USI", "internet.usi.ru", "", "", "internet.usi.ru", "", "",
     "mms", "192.168.168.192", "8080"},
};

// Positions 0 and 2 have the same APNs and no accounts, so only the MMSC address, proxy and port
// tell their settings apart.
constexpr CarrierProfile kSlovakia[] = {
    {"T-Mobile", "internet", "", "", "internet", "", "",
     "mms", "192.168.001.001", "8080"},
    {"O2", "o2internet", "", "", "o2internet", "", "",
     "mms.o2world.sk:8002", "10.97.1.11", "8080"},
    {"Orange", "internet", "", "", "internet", "", "",
     "imms.orange.sk", "213.151.208.145", "8799"},
};

// BOB resells SiMobil's network with SiMobil's own settings; Debitel does the
// same on Mobitel. Each is still an entry of its own.
constexpr CarrierProfile kSiMobil = {
    "SiMobil", "internet.simobil.si", "simobil", "internet", "internet.simobil.si", "simobil", "internet",
    "mmc", "80.95.224.46", "9201"};
// Kept outside the array because two entries need it, once under its own name and once through
// WithName. A change made here reaches both, so they cannot drift apart.
constexpr CarrierProfile kMobitel = {
    "Mobitel", "internet", "mobitel", "internet", "internet", "mobitel", "internet",
    "mms.mobitel.si/servlets/mms", "213.229.249.40", "8080"};

// Eight rows, the most TableIsWellFormed allows; a ninth needs that limit and kCarrierCount
// raised. Positions 0 and 4 come from kSiMobil, positions 1 and 3 from kMobitel. Position 2
// resembles kMobitel down to the proxy but has its own account and MMSC address, so it is written
// out.
constexpr CarrierProfile kSlovenia[] = {
    WithName(kSiMobil, "BOB"),
    WithName(kMobitel, "Debitel"),
    {"Izimobil", "internet", "izimobil", "internet", "internet", "izimobil", "internet",
     "mms.izimobil.si/servlets/mms", "213.229.249.40", "8080"},
    kMobitel,
    kSiMobil,
    {"T-2", "internet.t-2.net", "", "", "internet.t-2.net", "", "",
     "www.mms.t-2.net:8002", "172.20.18.137", "8080"},
    {"Telemach", "internet.telemach.si", "", "", "internet.telemach.si", "", "",
     "mms.telemach.si:8002", "91.185.221.85", "8080"},
    {"Tusmobil", "internet.tusmobil.si", "tusmobil", "internet",
     "internet.tusmobil.si", "tusmobil", "internet",
     "mms.tusmobil.si:8002", "91.185.221.85", "8080"},
};

// Position 0 has a data account without a password and no MMS account. Account and password are
// not checked as a pair, so one may be set alone.
constexpr CarrierProfile kSouthAfrica[] = {
    {"MTN", "myMTN", "", "", "myMTN", "mtnwap", "",
     "mms.mtn.co.za/mms/wapenc", "196.11.240.241", "8080"},
    {"Vodacom", "internet", "", "", "internet", "", "",
     "mmsc.vodacom4me.co.za", "196.6.128.13", "8080"},
};

// Position 3 again has a data account without a password. Position 2 uses the same account on both
// sides with different APNs.
constexpr CarrierProfile kSpain[] = {
    {"MOVISTAR", "telefonica.es", "telefonica", "telefonica",
     "telefonica.es", "telefonica", "telefonica",
     "mms.movistar.com", "10.138.255.5", "8080"},
    {"ORANGE", "orangemms", "orange", "orange", "orangeworld", "orange", "orange",
     "mms.orange.es", "172.022.188.25", "8080"},
    {"VODAFONE", "mms.vodafone.net", "wap@wap", "wap125", "airtelwap.es", "wap@wap", "wap125",
     "mmsc.vodafone.es/servlets/mms", "212.73.32.10", "80"},
    {"YOIGO", "mms", "", "", "internet", "yoigo", "",
     "mmss", "193.209.134.141", "80"},
};

// Position 2 needs an account for MMS but not for data. The ports vary within the country:
// positions 1 and 4 have 8799, the others 8080.
constexpr CarrierProfile kSweden[] = {
    {"Tele2", "internet.tele2.se", "", "", "internet.tele2.se", "", "",
     "mmsc.tele2.se", "130.244.202.30", "8080"},
    {"Telenor", "services.telenor.se", "", "", "services.telenor.se", "", "",
     "mms", "172.30.253.241", "8799"},
    {"Telia", "mms.telia.se", "telia", "telia", "online.telia.se", "", "",
     "mmss", "193.209.134.132", "8080"},
    {"Tre", "data.tre.se", "", "", "data.tre.se", "", "",
     "mms.tre.se", "10.241.10.10", "8080"},
    {"Vodafone", "internet.vodafone.net", "", "", "internet.vodafone.net", "", "",
     "mms.vodafone.se/servlets/mms", "212.151.147.119", "8799"},
};

// Some MMSC addresses carry a port of their own, as in positions 0 and 2. It is part of that text
// and separate from the last column, which is the proxy's port.
constexpr CarrierProfile kSwitzerland[] = {
    {"Orange", "internet", "", "", "internet", "", "",
     "192.168.151.3:8002", "192.168.151.2", "8080"},
    {"Sunrise", "internet", "sunrise", "sunrise", "internet", "sunrise", "sunrise",
     "mmsc.sunrise.ch", "212.35.34.75", "8080"},
    {"Swisscom", "event.swisscom.ch", "", "", "gprs.swisscom.ch", "", "",
     "http://mms.natel.ch:8079", "192.168.210.2", "8080"},
};

// The array's name matters only to kCountries; the country name shown to the user is the string
// given there.
constexpr CarrierProfile kTurkey[] = {
    {"Turkcell", "mms", "mms", "mms", "internet", "", "",
     "mms.turkcell.com.tr/servlets/mms", "212.252.169.217", "8080"},
};

// Positions 0 and 2 list the same private proxy address for different networks. Such an address
// has a meaning only inside its own network, so this is no duplicate to merge.
constexpr CarrierProfile kUkraine[] = {
    {"KYIVSTAR", "mms.kyivstar.net", "", "", "www.kyivstar.net", "", "",
     "http://mms.kyivstar.net", "10.10.10.10", "8080"},
    {"MTC-Vodafone", "internet", "", "", "internet", "", "",
     "mms.umc.ua", "192.168.192.192", "8080"},
    {"LifeCell", "internet", "", "", "internet", "", "",
     "mms.life", "10.10.10.10", "8080"},
};

// Eight rows again, the upper limit. The accounts of position 1 contain spaces and a slash; space
// is 0x20, the lowest character IsPrintableAscii accepts, so each passes as one text. The APN of
// position 3 has 23 characters, the longest in the table, on both the MMS and the data side.
// Positions 1 and 3 share MMSC address, proxy and port.
constexpr CarrierProfile kUnitedKingdom[] = {
    {"BT", "btmobile.bt.com", "bt", "bt", "btmobile.bt.com", "bt", "bt",
     "mms.bt.com/servlets/mms", "212.183.137.12", "8080"},
    {"O2", "wap.o2.co.uk", "o2wap / payandgo", "password",
     "mobile.o2.co.uk", "o2web / payandgo", "password",
     "mmsc.mms.o2.co.uk:8002", "193.113.200.195", "8080"},
    {"Orange", "orangemms", "Orange", "Multimedia", "orangeinternet", "Orange", "Multimedia",
     "mms.orange.co.uk/", "192.168.224.10", "8080"},
    {"Tesco", "prepay.tesco-mobile.com", "tescowap", "password",
     "prepay.tesco-mobile.com", "tescowap", "password",
     "mmsc.mms.o2.co.uk:8002", "193.113.200.195", "8080"},
    {"Three", "three.co.uk", "", "", "three.co.uk", "", "",
     "mms.um.three.co.uk:10021/mmsc", "217.171.129.2", "8080"},
    {"T-Mobile", "general.t-mobile.uk", "t-mobile", "tm", "general.t-mobile.uk", "t-mobile", "tm",
     "mmsc.t-mobile.co.uk:8002", "149.254.201.135", "8080"},
    {"Virgin", "goto.virginmobile.uk", "user", "", "goto.virginmobile.uk", "user", "",
     "mms.virginmobile.co.uk:8002", "193.30.166.2", "8080"},
    {"Vodafone", "wap.vodafone.co.uk", "wap", "wap", "internet", "web", "web",
     "mms.vodafone.co.uk/servlets/mms", "212.183.137.012", "8799"},
};
// clang-format on

constexpr std::array<CountryCarriers, CarrierCatalogue::kCountryCount> kCountries = {{
    Country("America", "US", kAmerica),
    Country("Australia", "AU", kAustralia),
    Country("Austria", "AT", kAustria),
    Country("Belgium", "BE", kBelgium),
    Country("Bulgaria", "BG", kBulgaria),
    Country("Canada", "CA", kCanada),
    Country("China", "CN", kChina),
    Country("Chile", "CL", kChile),
    Country("Croatia", "HR", kCroatia),
    Country("Cyprus", "CY", kCyprus),
    Country("Czech", "CZ", kCzech),
    Country("Denmark", "DK", kDenmark),
    Country("Estonia", "EE", kEstonia),
    Country("Finland", "FI", kFinland),
    Country("France", "FR", kFrance),
    Country("Germany", "DE", kGermany),
    Country("Hungary", "HU", kHungary),
    Country("Ireland", "IE", kIreland),
    Country("Italy", "IT", kItaly),
    Country("Lithuania", "LT", kLithuania),
    Country("Mexico", "MX", kMexico),
    Country("Netherlands", "NL", kNetherlands),
    Country("New Zealand", "NZ", kNewZealand),
    Country("Norway", "NO", kNorway),
    Country("Poland", "PL", kPoland),
    Country("Portugal", "PT", kPortugal),
    Country("Romania", "RO", kRomania),
    Country("Russia", "RU", kRussia),
    Country("Slovakia", "SK", kSlovakia),
    Country("Slovenia", "SI", kSlovenia),
    Country("South Africa", "ZA", kSouthAfrica),
    Country("Spain", "ES", kSpain),
    Country("Sweden", "SE", kSweden),
    Country("Switzerland", "CH", kSwitzerland),
    Country("Turkey", "TR", kTurkey),
    Country("Ukraine", "UA", kUkraine),
    Country("United Kingdom", "GB", kUnitedKingdom),
}};

// A value that breaks the catalogue's rules must not build: the record would cut
// it or the dialogs would show it wrongly.
constexpr bool ProfileFitsRecord(const CarrierProfile& profile) {
  // Walks the fields by number, which works because CarrierField runs from 0 to 9 without gaps. A
  // new field must also raise kCarrierFieldCount, or it goes unchecked here.
  for (std::size_t i = 0; i < kCarrierFieldCount; ++i) {
    const auto field = static_cast<CarrierField>(i);
    const std::string_view text = profile.Field(field);
    const auto width = RecordWidth(field);
    // A missing width, as for the name, skips the length test, and testing it first keeps the
    // empty optional from being read. A text exactly as long as its field passes; one character
    // more fails. An empty text passes both tests, so the fields that must be set are tested
    // separately below.
    if (!IsPrintableAscii(text) || (width && text.size() > *width)) {
      return false;
    }
  }
  // Name, MMS APN, MMSC address, proxy and port are always set.
  return !profile.name.empty() && !profile.mmsApn.empty() && !profile.mmscUrl.empty() && !profile.mmsProxy.empty() &&
         !profile.mmsPort.empty();
}

constexpr bool TableIsWellFormed() {
  std::size_t carriers = 0;
  for (const CountryCarriers& country : kCountries) {
    // The catalogue checks a carrier against count and then indexes profiles, so a count above the
    // span's size would let it read past the array. The lower bound also catches a country left
    // out of kCountries: the array has a fixed size of 37, so a missing initialiser leaves an
    // empty entry at the end.
    if (country.count < 1 || country.count > 8 || country.count != country.profiles.size()) {
      return false;
    }
    for (const CarrierProfile& profile : country.profiles) {
      if (!ProfileFitsRecord(profile)) {
        return false;
      }
      // Counts the rows actually visited, so the total is independent of the count members.
      ++carriers;
    }
  }
  // Adding or dropping a row fails here, for example 141 against 142, until the constant is
  // changed too. Swapped rows keep the total, so the order rests on the rule above alone.
  return carriers == CarrierCatalogue::kCarrierCount;
}

// Evaluated by the compiler, so the checks cost nothing at run time.
static_assert(TableIsWellFormed(), "every country holds 1 to 8 carriers, 142 in all, each fitting the record");

// Each country's code is two capital letters, and no two countries share one.
constexpr bool CodesAreDistinct() {
  for (std::size_t i = 0; i < kCountries.size(); ++i) {
    const std::string_view code = kCountries[i].code;
    if (code.size() != 2 || code[0] < 'A' || code[0] > 'Z' || code[1] < 'A' || code[1] > 'Z') {
      return false;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (kCountries[j].code == code) {
        return false;
      }
    }
  }
  return true;
}

static_assert(CodesAreDistinct(), "every country has its own ISO 3166 alpha-2 code");

}  // namespace

// A view of static data: nothing is copied, and the span and the texts behind it stay valid for
// the whole run.
std::span<const CountryCarriers> BuiltInCarrierTable() { return kCountries; }

}  // namespace camtune
