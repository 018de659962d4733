program checker;
{$APPTYPE CONSOLE}
uses
  unArbiter17 in '../utils/unArbiter17.pas';

var
  line: string;
begin
  line := OutputTxt.ReadString;
  OutputTxt.MustBeEOF;
  if line <> PatternTxt.ReadString then
    VRejectWA('"%s" is not the answer', [line]);
  VAccept;
end.
