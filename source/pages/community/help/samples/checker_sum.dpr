program checker;
{$APPTYPE CONSOLE}
uses
  unArbiter17 in '../utils/unArbiter17.pas';

var
  a, b, sum: Int64;
begin
  a := InputTxt.ReadLongInt;
  InputTxt.NextLine;
  b := InputTxt.ReadLongInt;
  InputTxt.MustBeEOF;

  sum := OutputTxt.ReadLongLong;
  OutputTxt.MustBeEOF;

  if sum <> a + b then
    VRejectWA('%d expected, %d found at row %d',
      [a + b, sum, OutputTxt.Row]);
  VAccept;
end.
