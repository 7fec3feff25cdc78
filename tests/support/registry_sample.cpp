/*
 * Supplies one fixed export text whose lines are numbered 00 to 12 and then 90.
 */
#include "support/registry_sample.h"

namespace cuvela::test {

// The octal escapes \321 and \315 are Ñ and Í as single Windows-1252 bytes, which keeps them
// independent of the encoding in which this source is saved.
std::string sampleRegistryExport() {
  return "00*1*DRI*9999*CENTRO DE PRUEBA*0*15/03/1998*01022000\r\n"
         "01*1*DE LA  MU\321ECA*FICTICIA  MAR\315A*1*00 000 001*29/02/1960*F*ar*3\r\n"
         "02*CALLE  INVENTADA*12 3*4*B*9001*77*10*X5000ZZZ*0*0351 000 0000\r\n"
         "03*1;2;3;4*500;150000000001/00;OBRA SOCIAL DE PRUEBA;01/03/2000\r\n"
         "04*3;1*9\r\n"
         "05*12;SI\r\n"
         "06*3;1\r\n"
         "07*1;1;SI;NO;DESCONOCE;NO;SI;D;NO;NO;SI;SI;D;D;SI;D;NO;D;D;NO;SI;NO;SI\r\n"
         "08;1;10/05/2024;1#120.5|2#8.25|3#138|4#5.1|5#3.9|6#180|7#33.456|8#500|\r\n"
         "09;1;11/05/2024;9#-|10#+|11#+|12#-|13#-|14#+|15#NR|16#-|17#+|\r\n"
         "10;1;12/05/2024;18#70.5|19#165|20#SI|\r\n"
         "11;SIN DATOS\r\n"
         "12;7;2;3;4;15;2;4;3;5;SI;NO;13/05/2024;\r\n"
         "90\r\n";
}

}  // namespace cuvela::test
