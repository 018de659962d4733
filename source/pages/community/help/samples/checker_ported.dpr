program checker;
{$APPTYPE CONSOLE}
uses
  SysUtils, unArbiter17 in '../utils/unArbiter17.pas';

var
  expected, found: Int64;
begin
  expected := inf.ReadInt64 + inf.ReadInt64;
  if not inf.SeekEof then Quit(_FAIL, 'Extra characters in input file.');

  found := ouf.ReadInt64;
  if not ouf.SeekEof then Quit(_PE, 'Extra characters in output file.');

  if found <> expected then
    Quit(_WA, Format('%d expected, %d found.', [expected, found]));
  Quit(_OK, 'The sum is right.');
end.
