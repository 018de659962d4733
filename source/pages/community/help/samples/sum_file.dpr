program solver;
{$APPTYPE CONSOLE}
uses SysUtils;
var
  a, b: Int64;
begin
  AssignFile(input, 'input.txt');
  Reset(input);
  ReadLn(a, b);
  WriteLn(a + b);
end.
