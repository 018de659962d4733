program checker;
{$APPTYPE CONSOLE}
uses
  unArbiter17 in '../utils/unArbiter17.pas';

var
  found: Int64;
begin
  found := OutputTxt.ReadLongLong;
  OutputTxt.MustBeEOF;
  if found <> PatternTxt.ReadLongLong then
    VRejectWA;
  VAccept;
end.
