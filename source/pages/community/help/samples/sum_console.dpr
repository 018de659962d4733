program solver;
{$APPTYPE CONSOLE}
uses SysUtils;
var
  a, b: Int64;
begin
  ReadLn(a, b);
  WriteLn(a + b);
  ReadLn;
end.
